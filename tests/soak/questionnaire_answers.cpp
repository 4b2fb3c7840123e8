#include "questionnaire_answers.h"

#include <array>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "soak_machine.h"

namespace soak {
namespace {

struct Prompt {
    Question question;
    std::string_view text;
};

constexpr std::array<Prompt, 8> Prompts{{
    {Question::Colour, "Black moves first.  Would you like to play Black"},
    {Question::Novice, "Would you like the computer to play at the Novice Level"},
    {Question::Intermediate, "Would you like the computer to play at the Intermediate Level"},
    {Question::Master, "Would you like the computer to play at the Master Level"},
    {Question::Depth, "How many ply (half-moves) deep would you like the computer to think"},
    {Question::Thoughts, "Would you like to see the computer's thoughts"},
    {Question::NewGame, "Would you like to play a new game"},
    {Question::Confirm, "Are the above statements correct"},
}};

constexpr int MaxDetours = 3;

// The question's name, for messages.
const char* name(Question q) {
    constexpr std::array<const char*, 8> names{"colour", "novice",   "intermediate", "master",
                                               "depth",  "thoughts", "new game",     "confirm"};
    return names[static_cast<int>(q)];
}

// The answer the plan wants: yes to the planned level only, so that a wrong turn comes round.
bool wantsYes(Question q, const GamePlan& plan) {
    switch (q) {
    case Question::Colour: return plan.humanColour == flipdom::Side::Black;
    case Question::Novice: return plan.level == Level::Novice;
    case Question::Intermediate: return plan.level == Level::Intermediate;
    case Question::Master: return plan.level == Level::Master;
    case Question::Thoughts: return plan.thoughts;
    case Question::NewGame: return !plan.setUp;
    default: return true;
    }
}

// Where an answer leads: valid yes, valid no, refused. Nothing: the game starts.
std::optional<Question> next(Question q, std::optional<bool> yes) {
    using Q = Question;
    switch (q) {
    case Q::Colour: return yes ? Q::Novice : Q::Colour;
    case Q::Novice: return !yes ? Q::Colour : *yes ? Q::NewGame : Q::Intermediate;
    case Q::Intermediate: return !yes ? Q::Colour : *yes ? Q::NewGame : Q::Master;
    case Q::Master: return yes && *yes ? Q::Depth : Q::Colour;
    case Q::Depth: return yes ? Q::Thoughts : Q::Depth;
    case Q::Thoughts: return yes ? Q::NewGame : Q::Thoughts;
    case Q::NewGame: return yes ? Q::Confirm : Q::NewGame;
    case Q::Confirm: break;
    }
    if (yes && *yes) return std::nullopt;
    return yes ? Q::Colour : Q::Confirm;
}

// A typed answer as tokens, now and then typed wrong first and mended with Backspace.
std::string typed(const std::string& answer, Dice& dice) {
    std::string tokens;
    if (dice.chance(0.1)) tokens += "\"x\" <Backspace> ";
    if (!answer.empty()) tokens += "\"" + answer + "\" ";
    return tokens + "<Enter>";
}

// A yes or a no, in one of the forms the questionnaire accepts.
std::string yesNoText(bool yes, Dice& dice) {
    static const std::vector<std::string> yeses{"y", "Y", " y", "Y  "}, noes{"n", "N", "n ", " N"};
    return dice.pick(yes ? yeses : noes);
}

} // namespace

std::optional<Question> questionAsked(const platform::Text& text) {
    std::string before = text.gridRow(text.cursorRow()).substr(0, text.cursorCol() - 1);
    if (!before.ends_with("? ")) return std::nullopt;
    before.resize(before.size() - 2);
    before.erase(0, before.find_first_not_of(' '));
    for (const Prompt& prompt : Prompts)
        if (before == prompt.text) return prompt.question;
    return std::nullopt;
}

void QuestionnaireAnswers::start() {
    expected_ = Question::Colour;
    confirmed_ = false;
    detours_ = 0;
}

std::string QuestionnaireAnswers::answer(Question asked, const GamePlan& plan, Dice& dice) {
    if (confirmed_ || asked != expected_)
        throw SoakFailure(std::string("the questionnaire asks the ") + name(asked) +
                          " question where the " +
                          (expected_ && !confirmed_ ? name(*expected_) : "game") + " was to come");
    if (detours_ < MaxDetours && dice.chance(0.08)) {
        ++detours_;
        static const std::vector<std::string> refused{"", "maybe", "yes", "1", "10", "yn"};
        // A no that comes round again: to the planned level, or to the confirmation.
        const bool level = asked == Question::Novice || asked == Question::Intermediate ||
                           asked == Question::Master;
        if (((level && wantsYes(asked, plan)) || asked == Question::Confirm) && dice.chance(0.5)) {
            expected_ = next(asked, false);
            return typed(yesNoText(false, dice), dice);
        }
        expected_ = next(asked, std::nullopt);
        return typed(dice.pick(refused), dice);
    }
    if (asked == Question::Depth) {
        expected_ = next(asked, true);
        return typed(std::to_string(plan.depth), dice);
    }
    const bool yes = wantsYes(asked, plan);
    expected_ = next(asked, yes);
    confirmed_ = !expected_;
    return typed(yesNoText(yes, dice), dice);
}

} // namespace soak
