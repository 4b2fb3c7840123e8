#include <gtest/gtest.h>

#include <set>

#include "display/thinking_hooks.h"
#include "display/thoughts_box.h"
#include "tests/display/pixels.h"
#include "tests/support/test_machine.h"

using namespace flipdom;

namespace {

constexpr DisplayPath EgaPath = DisplayPath::Ega;

const std::string Top(11, '\xDC');
const std::string Bottom(11, '\xDF');
const std::string Blank = "\xDD         \xDE";

class ThoughtsBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        pc.video.setMode(platform::VideoMode::Ega16Colour);
        // Moves in the line are 1-based indexes into this list: 1 is square (3,4), 2 is (8,1) and
        // 3 is (6,5).
        empties.count = 3;
        empties.row[1] = 3, empties.col[1] = 4;
        empties.row[2] = 8, empties.col[2] = 1;
        empties.row[3] = 6, empties.col[3] = 5;
    }

    // Columns 3 to 13 of text row `row`.
    std::string box(int row) const { return pc.text.gridRow(row).substr(2, 11); }

    std::set<int> cellAttributes(int row, int col) const {
        std::vector<int> pixels = test::pixelsAt(pc.video, (col - 1) * 8, (row - 1) * 14, 8, 14);
        return {pixels.begin(), pixels.end()};
    }

    test::TestMachine pc;
    EmptySquares empties;
    // Zeroed, so a level that a test does not set holds 0, which shows as a blank row.
    PrincipalLine line{};
};

} // namespace

TEST_F(ThoughtsBoxTest, DepthTwoShowsValueAndTheMoveToPlayOnTop) {
    line[1] = 3; // the reply at the depth limit
    line[2] = 1; // the move to play
    // Level i goes on row 15 + depth - i: level 2 names square 1, (3,4), on row 15, and level 1
    // names square 3, (6,5), on row 16.
    drawThoughtsBox(pc.text, EgaPath, 2, -30000, line, empties);
    EXPECT_EQ(box(11), Top);
    EXPECT_EQ(box(12), "\xDD  Value  \xDE");
    EXPECT_EQ(box(13), "\xDD  -30000 \xDE");
    EXPECT_EQ(pc.text.gridRow(13).substr(13, 4), "    ") << "the padding past the edge is blank";
    EXPECT_EQ(box(14), "\xDDROW  COL \xDE");
    EXPECT_EQ(box(15), "\xDD  3    4 \xDE");
    EXPECT_EQ(box(16), "\xDD  6    5 \xDE");
    EXPECT_EQ(box(17), Bottom);
    EXPECT_EQ(pc.text.gridRow(18), std::string(80, ' '));
    EXPECT_EQ(cellAttributes(12, 6), (std::set<int>{0, 11}));
    EXPECT_EQ(pc.text.cursorRow(), 18);
    EXPECT_EQ(pc.text.cursorCol(), 1);
}

TEST_F(ThoughtsBoxTest, DepthNineReachesRowTwentyFourAndBlanksLevelsWithoutAMove) {
    for (int i = 4; i <= 9; ++i) line[i] = 2;
    drawThoughtsBox(pc.text, EgaPath, 9, 0, line, empties); // levels 1-3: the game ended there
    EXPECT_EQ(box(13), "\xDD   0     \xDE");
    for (int row = 15; row <= 20; ++row) {
        EXPECT_EQ(box(row), "\xDD  8    1 \xDE") << row;
    }
    for (int row = 21; row <= 23; ++row) {
        EXPECT_EQ(box(row), Blank) << row;
    }
    EXPECT_EQ(box(24), Bottom);
    EXPECT_EQ(pc.text.gridRow(25), std::string(80, ' '));
}

TEST_F(ThoughtsBoxTest, LeavesTextColourSixOnTheEgaPath) {
    line[1] = line[2] = 1;
    drawThoughtsBox(pc.text, EgaPath, 2, 7, line, empties);
    pc.text.locate(1, 1);
    // This character fills its whole cell, so the text colour is the only attribute read back.
    pc.text.print("\xDB");
    EXPECT_EQ(cellAttributes(1, 1), (std::set<int>{6}));
}

TEST_F(ThoughtsBoxTest, SolverNoticeTakesTheBoxPlace) {
    for (int depth : {2, 9}) {
        pc.text.clearScreen();
        drawSolverNotice(pc.text, EgaPath, depth);
        EXPECT_EQ(box(11), Top);
        EXPECT_EQ(box(12), "\xDD Perfect \xDE");
        EXPECT_EQ(box(13), "\xDD Endgame \xDE");
        EXPECT_EQ(box(14), "\xDD Solving.\xDE");
        // Blank rows pad the notice to the height of the thoughts box: rows 15 and 16 at depth 2,
        // rows 15 to 23 at depth 9.
        for (int row = 15; row < depth + 15; ++row) {
            EXPECT_EQ(box(row), Blank) << row;
        }
        EXPECT_EQ(box(depth + 15), Bottom);
        EXPECT_EQ(pc.text.gridRow(depth + 16), std::string(80, ' '));
        EXPECT_EQ(cellAttributes(12, 5), (std::set<int>{0, 11}));
    }
}

// After the notice of depth 9 the cursor stands on row 25, where the solver's line end would
// scroll the screen: it is left out there, and kept below a lower notice.
TEST_F(ThoughtsBoxTest, SolverLineEndNeverScrollsTheScreen) {
    // A scroll by one line would carry this word from row 2 to row 1.
    pc.text.locate(2, 2);
    pc.text.print("title");
    drawSolverNotice(pc.text, EgaPath, 9);
    endSolverLine(pc.text);
    EXPECT_EQ(pc.text.gridRow(2).substr(1, 5), "title");
    EXPECT_EQ(box(11), Top);
    EXPECT_EQ(box(24), Bottom);
    EXPECT_EQ(pc.text.cursorRow(), 25);

    // The bottom edge is now on row 17 and the cursor on row 18, so the line end has room to move
    // it to row 19.
    drawSolverNotice(pc.text, EgaPath, 2);
    endSolverLine(pc.text);
    EXPECT_EQ(pc.text.cursorRow(), 19);
    EXPECT_EQ(pc.text.cursorCol(), 1);
}

// The box is drawn over the one before it: a shorter value leaves none of the longer one's
// digits behind.
TEST_F(ThoughtsBoxTest, AShorterValueLeavesNoDigitOfTheLongerOne) {
    line[1] = line[2] = 1;
    drawThoughtsBox(pc.text, EgaPath, 2, -30000, line, empties);
    drawThoughtsBox(pc.text, EgaPath, 2, 7, line, empties);
    EXPECT_EQ(box(13), "\xDD   7     \xDE");
    EXPECT_EQ(pc.text.gridRow(13).substr(13, 4), "    ");
}

// The computer's reports reach the screen only when the thoughts are shown, and then in the
// colours of the game's display path: the same drawings as the box and notice drawn directly.
TEST_F(ThoughtsBoxTest, HooksDrawOnlyWhenTheThoughtsAreShown) {
    line[1] = 3, line[2] = 1;
    const std::vector<uint32_t> blank = pc.video.shownPicture();
    ThinkingHooks hidden(pc.machine, EgaPath, false);
    hidden.bestMoveFound(2, 7, line, empties);
    hidden.solveStarted(4);
    EXPECT_EQ(pc.video.shownPicture(), blank);
    EXPECT_EQ(box(11), std::string(11, ' '));

    for (DisplayPath path : {DisplayPath::Ega, DisplayPath::Cga}) {
        test::TestMachine hooked, direct;
        hooked.video.setMode(platform::VideoMode::Ega16Colour);
        direct.video.setMode(platform::VideoMode::Ega16Colour);
        ThinkingHooks shown(hooked.machine, path, true);
        shown.bestMoveFound(2, 7, line, empties);
        drawThoughtsBox(direct.text, path, 2, 7, line, empties);
        EXPECT_EQ(hooked.video.shownPicture(), direct.video.shownPicture());
        shown.solveStarted(4);
        drawSolverNotice(direct.text, path, 4);
        EXPECT_EQ(hooked.video.shownPicture(), direct.video.shownPicture());
        EXPECT_EQ(hooked.text.gridRow(11).substr(2, 11), Top);
    }
    // The two paths draw in different colours, so the path given is the one drawn.
    test::TestMachine ega, cga;
    ega.video.setMode(platform::VideoMode::Ega16Colour);
    cga.video.setMode(platform::VideoMode::Ega16Colour);
    ThinkingHooks(ega.machine, DisplayPath::Ega, true).bestMoveFound(2, 7, line, empties);
    ThinkingHooks(cga.machine, DisplayPath::Cga, true).bestMoveFound(2, 7, line, empties);
    EXPECT_NE(ega.video.shownPicture(), cga.video.shownPicture());
}
