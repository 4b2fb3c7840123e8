#include "settings/text_questionnaire.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"

namespace flipdom {
namespace {

// The steps of the dialogue; several answers jump back to an earlier one.
enum class Step {
    Welcome,
    Colour,
    Novice,
    Intermediate,
    Master,
    Depth,
    Thoughts,
    NewGame,
    Confirm,
    Done
};

constexpr std::array<std::string_view, 8> WelcomeLines{
    "            WELCOME TO THE WORLD OF OTHELLO!",
    "",
    "The program you are about to play has many possible levels",
    "of strength, from novice to master.  Before we begin, please",
    "answer the following questions with either a 'Y' or an 'N', ",
    "to choose a strength which will provide you with the most enjoyment:",
    " ",
    " ",
};

constexpr std::array<std::string_view, 15> DepthLines{
    "     You have selected the Master Level.",
    " ",
    "     If you have an XT (8087 chip, 8 Mhz) machine:",
    " ",
    "            A 2 ply search = 5 minutes per game,",
    "            A 3 ply search = 20 minutes per game,",
    "            A 4 ply search = 80 minutes per game.  ",
    " ",
    "     If you have an AT (80286 chip, 12Mhz) machine:",
    " ",
    "            A 2 ply search = 1 minute per game,",
    "            A 3 ply search = 3 minutes per game,",
    "            A 4 ply search = 10 minutes per game,  ",
    "            A 5 ply search = 40 minutes per game.",
    " ",
};

constexpr std::string_view DepthPrompt =
    "     How many ply (half-moves) deep would you like the computer to think";

// Where a level question is asked and where "n" leads.
struct LevelQuestion {
    int row;
    std::string_view prompt;
    Step ifNo;
};

constexpr LevelQuestion NoviceQuestion{
    12, "Would you like the computer to play at the Novice Level", Step::Intermediate};
constexpr LevelQuestion IntermediateQuestion{
    14, "Would you like the computer to play at the Intermediate Level", Step::Master};
constexpr LevelQuestion MasterQuestion{
    16, "Would you like the computer to play at the Master Level", Step::Welcome};

constexpr int QuestionCol = 5;

// Prints the lines from the cursor on, each ending its line.
template <std::size_t N>
void printLines(platform::Text& text, const std::array<std::string_view, N>& lines) {
    for (std::string_view line : lines) text.print(line, true);
}

// Reads a typed answer at the cursor. Blanks typed before or after it are dropped, so that
// " y " counts as "y"; the rest is compared exactly.
std::string typedAnswer(platform::Text& text, std::string_view prompt) {
    std::string answer = text.inputLine(prompt);
    std::size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return answer.substr(first, answer.find_last_not_of(' ') - first + 1);
}

// true for "y" or "Y", false for "n" or "N", nothing for any other answer.
std::optional<bool> yesOrNo(std::string_view answer) {
    if (answer == "y" || answer == "Y") return true;
    if (answer == "n" || answer == "N") return false;
    return std::nullopt;
}

// The answers a typed question takes, as buttons a few columns past where the answer is typed
// on the question's row (or at the row's end when the prompt is long).
platform::ScreenAccepts yesNoAnswers(int row, std::string_view prompt, int cellHeight) {
    using Role = platform::KeyChoice::Role;
    const int first = std::min(QuestionCol + static_cast<int>(prompt.size()) + 5, 74);
    return {std::monostate{},
            {platform::typedChoice("Y", "Y", Role::Yes,
                                   platform::textCells(row, first, first + 2, cellHeight)),
             platform::typedChoice("N", "N", Role::No,
                                   platform::textCells(row, first + 4, first + 6, cellHeight))}};
}

// The depth page's digits 2 to 9, as buttons on the row under its prompt.
platform::ScreenAccepts depthAnswers(int row, int cellHeight) {
    std::vector<platform::KeyChoice> digits;
    for (char digit = '2'; digit <= '9'; ++digit) {
        const int first = QuestionCol + 1 + 4 * (digit - '2');
        digits.push_back(platform::typedChoice(
            std::string(1, digit), std::string(1, digit), platform::KeyChoice::Role::Other,
            platform::textCells(row, first, first + 2, cellHeight)));
    }
    return {std::monostate{}, std::move(digits)};
}

std::optional<bool> askYesNo(platform::Machine& machine, int row, std::string_view prompt) {
    machine.text.locate(row, QuestionCol);
    platform::Accepting accepting(
        machine.screenInput,
        yesNoAnswers(row, prompt, machine.video.height() / platform::Text::Rows));
    return yesOrNo(typedAnswer(machine.text, prompt));
}

// The welcome page in the 640x200 mode, which the CGA game screen uses as well.
Step welcome(platform::Machine& machine, GameSettings& settings) {
    machine.text.setWholeWindow();
    machine.text.clearScreen();
    machine.video.setMode(platform::VideoMode::Cga4Colour);
    machine.video.setMode(platform::VideoMode::Cga2Colour);
    machine.text.locate(2, 1);
    settings.showThoughts = false;
    printLines(machine.text, WelcomeLines);
    return Step::Colour;
}

Step askColour(platform::Machine& machine, GameSettings& settings) {
    std::optional<bool> yes =
        askYesNo(machine, 10, "Black moves first.  Would you like to play Black");
    if (!yes) return Step::Colour;
    settings.chosenColour = *yes ? Side::Black : Side::White;
    return Step::Novice;
}

// Novice and Intermediate: their values are set whatever the answer, and a later level
// question overwrites them.
Step askLowerLevel(platform::Machine& machine, GameSettings& settings,
                   const LevelQuestion& question, Level level) {
    std::optional<bool> yes = askYesNo(machine, question.row, question.prompt);
    if (!yes) return Step::Colour;
    applyLevel(settings, level);
    return *yes ? Step::NewGame : question.ifNo;
}

Step askMaster(platform::Machine& machine) {
    std::optional<bool> yes = askYesNo(machine, MasterQuestion.row, MasterQuestion.prompt);
    if (!yes) return Step::Colour;
    return *yes ? Step::Depth : MasterQuestion.ifNo;
}

// The depth page replaces the questions so far; only a single digit 2 to 9 is accepted.
Step askDepth(platform::Machine& machine, GameSettings& settings) {
    platform::Text& text = machine.text;
    text.clearScreen();
    printLines(text, DepthLines);
    platform::Accepting accepting(machine.screenInput,
                                  depthAnswers(static_cast<int>(DepthLines.size()) + 2,
                                               machine.video.height() / platform::Text::Rows));
    std::string answer = typedAnswer(text, DepthPrompt);
    if (answer.size() != 1 || answer[0] < '2' || answer[0] > '9') return Step::Depth;
    applyLevel(settings, Level::Master, static_cast<int16_t>(answer[0] - '0'));
    return Step::Thoughts;
}

Step askThoughts(platform::Machine& machine, GameSettings& settings) {
    machine.text.locate(18, QuestionCol);
    machine.text.print("You may elect to see the thinking process of the program.", true);
    std::optional<bool> yes =
        askYesNo(machine, 19, "Would you like to see the computer's thoughts");
    if (!yes) return Step::Thoughts;
    settings.showThoughts = *yes;
    return Step::NewGame;
}

Step askNewGame(platform::Machine& machine, GameSettings& settings) {
    machine.text.locate(21, QuestionCol);
    machine.text.print("You may enter your own starting position, or play a new game.", true);
    std::optional<bool> yes = askYesNo(machine, 22, "Would you like to play a new game");
    if (!yes) return Step::NewGame;
    settings.setUpRequested = !*yes;
    return Step::Confirm;
}

Step askConfirmation(platform::Machine& machine) {
    std::optional<bool> yes = askYesNo(machine, 24, "Are the above statements correct");
    if (!yes) return Step::Confirm;
    return *yes ? Step::Done : Step::Welcome;
}

Step runStep(Step step, platform::Machine& machine, GameSettings& settings) {
    switch (step) {
    case Step::Welcome: return welcome(machine, settings);
    case Step::Colour: return askColour(machine, settings);
    case Step::Novice: return askLowerLevel(machine, settings, NoviceQuestion, Level::Novice);
    case Step::Intermediate:
        return askLowerLevel(machine, settings, IntermediateQuestion, Level::Intermediate);
    case Step::Master: return askMaster(machine);
    case Step::Depth: return askDepth(machine, settings);
    case Step::Thoughts: return askThoughts(machine, settings);
    case Step::NewGame: return askNewGame(machine, settings);
    case Step::Confirm: return askConfirmation(machine);
    case Step::Done: break;
    }
    return Step::Done;
}

} // namespace

// Walks the steps from the welcome page until the player confirms the answers.
void runTextQuestionnaire(platform::Machine& machine, GameSettings& settings) {
    Step step = Step::Welcome;
    while (step != Step::Done) step = runStep(step, machine, settings);
}

} // namespace flipdom
