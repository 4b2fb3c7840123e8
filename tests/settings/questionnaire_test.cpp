#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "settings/questionnaire.h"
#include "tests/settings/print_settings.h"
#include "tests/support/test_machine.h"

using namespace flipdom;

namespace {

constexpr DisplayPath CgaPath = DisplayPath::Cga;

using Screen = std::array<std::string, 26>; // rows 1..25 of the text grid

// Runs the CGA questionnaire on typed answers, noting the text row of every question and the
// screen as it was when the question waited for its answer.
class QuestionnaireTest : public testing::Test {
  protected:
    GameSettings answer(const std::vector<std::string>& answers) {
        pc.keys.type(answers);
        pc.keys.onLine = [this] {
            rows.push_back(pc.text.cursorRow());
            Screen screen;
            for (int row = 1; row <= 25; ++row) screen[row] = pc.text.gridRow(row);
            screens.push_back(screen);
        };
        GameSettings settings;
        runQuestionnaire(pc.machine, CgaPath, settings);
        EXPECT_EQ(pc.keys.linesLeft(), 0u) << "the questionnaire ended before the last answer";
        return settings;
    }

    test::TestMachine pc;
    std::vector<int> rows;
    std::vector<Screen> screens;
};

// Text from column 1 as the grid holds it: `text`, then blanks to column 80.
std::string gridLine(const std::string& text) {
    return text + std::string(80 - text.size(), ' ');
}

struct AnswerCase {
    const char* name;
    std::vector<std::string> answers;
    std::vector<int> questionRows;
    GameSettings settings; // setUp, colour, master, depth, code, threshold, thoughts
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswersTest : public QuestionnaireTest, public testing::WithParamInterface<AnswerCase> {};

} // namespace

TEST_P(AnswersTest, AsksInOrderAndFillsTheSettings) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(answer(c.answers), c.settings);
    EXPECT_EQ(rows, c.questionRows);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AnswersTest,
    testing::Values(AnswerCase{"NoviceAsBlack",
                               {"y", "y", "y", "y"},
                               {10, 12, 22, 24},
                               {false, Side::Black, Level::Novice, 2, 3, false}},
                    AnswerCase{"IntermediateAsWhiteWithOwnPosition",
                               {"n", "n", "y", "n", "y"},
                               {10, 12, 14, 22, 24},
                               {true, Side::White, Level::Intermediate, 2, 6, false}},
                    AnswerCase{"MasterDepthNineWithThoughts",
                               {"y", "n", "n", "y", "9", "y", "y", "y"},
                               {10, 12, 14, 16, 16, 19, 22, 24},
                               {false, Side::Black, Level::Master, 9, 15, true}},
                    AnswerCase{"CapitalLetters",
                               {"Y", "N", "N", "Y", "2", "N", "N", "Y"},
                               {10, 12, 14, 16, 16, 19, 22, 24},
                               {true, Side::Black, Level::Master, 2, 8, false}},
                    AnswerCase{"BlanksAroundAnswersDropped",
                               {" n", "  n ", "n  ", " y", "  4 ", " y ", " n", "y "},
                               {10, 12, 14, 16, 16, 19, 22, 24},
                               {true, Side::White, Level::Master, 4, 10, true}},
                    AnswerCase{"BadColourAsksColourAgain",
                               {"yes", " ", "y", "y", "y", "y"},
                               {10, 10, 10, 12, 22, 24},
                               {false, Side::Black, Level::Novice, 2, 3, false}},
                    AnswerCase{"BadLevelAnswersGoBackToColour",
                               {"y", "x", "n", "n", "", "y", "n", "n", "no", "y", "y", "y", "y"},
                               {10, 12, 10, 12, 14, 10, 12, 14, 16, 10, 12, 22, 24},
                               {false, Side::Black, Level::Novice, 2, 3, false}},
                    AnswerCase{"ThreeNosStartAgain",
                               {"y", "n", "n", "n", "n", "n", "y", "y", "y"},
                               {10, 12, 14, 16, 10, 12, 14, 22, 24},
                               {false, Side::White, Level::Intermediate, 2, 6, false}},
                    AnswerCase{
                        "DepthTakesOnlyTwoToNine",
                        {"y", "n", "n", "y", "10", "1", "0", "two", "", "y y", "3", "n", "y", "y"},
                        {10, 12, 14, 16, 16, 16, 16, 16, 16, 16, 16, 19, 22, 24},
                        {false, Side::Black, Level::Master, 3, 9, false}},
                    AnswerCase{"ThoughtsNewGameAndConfirmationAskAgain",
                               {"y", "n", "n", "y", "5", "maybe", "n", "ok", "y", "?", "y"},
                               {10, 12, 14, 16, 16, 19, 19, 22, 22, 24, 24},
                               {false, Side::Black, Level::Master, 5, 11, false}},
                    AnswerCase{"NotCorrectAsksEverythingAgain",
                               {"y", "n", "n", "y", "5", "y", "n", "n", "n", "y", "y", "y"},
                               {10, 12, 14, 16, 16, 19, 22, 24, 10, 12, 22, 24},
                               {false, Side::White, Level::Novice, 2, 3, false}}));

TEST_F(QuestionnaireTest, WelcomesInTheCgaModeAndKeepsEarlierAnswersInView) {
    answer({"y", "n", "y", "y", "y"});
    EXPECT_EQ(pc.video.mode(), platform::VideoMode::Cga2Colour);
    const Screen& atConfirmation = screens.back();
    const char* expected[] = {
        "",
        "            WELCOME TO THE WORLD OF OTHELLO!",
        "",
        "The program you are about to play has many possible levels",
        "of strength, from novice to master.  Before we begin, please",
        "answer the following questions with either a 'Y' or an 'N', ",
        "to choose a strength which will provide you with the most enjoyment:",
        " ",
        " ",
        "    Black moves first.  Would you like to play Black? y",
        "",
        "    Would you like the computer to play at the Novice Level? n",
        "",
        "    Would you like the computer to play at the Intermediate Level? y",
        "",
        "",
        "",
        "",
        "",
        "",
        "    You may enter your own starting position, or play a new game.",
        "    Would you like to play a new game? y",
        "",
        "    Are the above statements correct? ",
        "",
    };
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(atConfirmation[row], gridLine(expected[row - 1])) << row;
}

TEST_F(QuestionnaireTest, MasterShowsTheDepthPageAndAsksThoughtsBelowIt) {
    answer({"y", "n", "n", "y", "4", "y", "y", "y"});
    const Screen& atConfirmation = screens.back();
    const char* expected[] = {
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
        "     How many ply (half-moves) deep would you like the computer to think? 4",
        "",
        "    You may elect to see the thinking process of the program.",
        "    Would you like to see the computer's thoughts? y",
        "",
        "    You may enter your own starting position, or play a new game.",
        "    Would you like to play a new game? y",
        "",
        "    Are the above statements correct? ",
        "",
    };
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(atConfirmation[row], gridLine(expected[row - 1])) << row;
}

// A bad depth clears the screen and shows the depth page again; starting again after three
// noes clears the earlier questions and shows the welcome page.
TEST_F(QuestionnaireTest, RepeatedPagesStartFromAClearScreen) {
    answer({"y", "n", "n", "n", "y", "n", "n", "y", "x", "6", "n", "y", "y"});
    const Screen& colourAgain = screens[4];
    EXPECT_EQ(colourAgain[2], gridLine("            WELCOME TO THE WORLD OF OTHELLO!"));
    EXPECT_EQ(colourAgain[12], gridLine(""));
    EXPECT_EQ(colourAgain[16], gridLine(""));
    const Screen& depthAgain = screens[9];
    EXPECT_EQ(depthAgain[1], gridLine("     You have selected the Master Level."));
    EXPECT_EQ(depthAgain[17], gridLine(""));
    EXPECT_EQ(depthAgain[16].substr(0, 5), "     ");
}
