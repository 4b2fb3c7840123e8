#include <gtest/gtest.h>

#include <array>
#include <fstream>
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

// The screen as the last question waits for its answer, against a golden copy of it in
// data/NAME.screen (one row a line, trailing blanks left out): the pages, each answer kept in
// view beside its question, and the rows the questions stand on.
namespace {

struct ScreenCase {
    const char* name;
    std::vector<std::string> answers;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// A row of the text grid without its trailing blanks.
std::string trimmed(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

std::vector<std::string> goldenRows(const std::string& name) {
    std::ifstream in(std::string(SETTINGS_TEST_DATA) + "/" + name + ".screen");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

class ConfirmationScreenTest : public QuestionnaireTest,
                               public testing::WithParamInterface<ScreenCase> {};

} // namespace

TEST_P(ConfirmationScreenTest, MatchesItsGoldenCopy) {
    answer(GetParam().answers);
    EXPECT_EQ(pc.video.mode(), platform::VideoMode::Cga2Colour);
    const std::vector<std::string> golden = goldenRows(GetParam().name);
    ASSERT_EQ(golden.size(), 25u) << GetParam().name << ".screen";
    const Screen& atConfirmation = screens.back();
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(trimmed(atConfirmation[row]), golden[row - 1]) << row;
}

INSTANTIATE_TEST_SUITE_P(Questionnaire, ConfirmationScreenTest,
                         testing::Values(
                             // The welcome page with the answers up to the intermediate level.
                             ScreenCase{"novice_confirmation", {"y", "n", "y", "y", "y"}},
                             // The depth page, the thoughts question below it.
                             ScreenCase{"master_confirmation",
                                        {"y", "n", "n", "y", "4", "y", "y", "y"}}),
                         testing::PrintToStringParamName());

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
