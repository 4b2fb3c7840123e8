#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "display/board_screen.h"
#include "display/title.h"
#include "platform/failure.h"
#include "platform/picture.h"
#include "tests/display/pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

using namespace flipdom;
using platform::VideoMode;

namespace {

constexpr DisplayPath EgaPath = DisplayPath::Ega;
constexpr DisplayPath CgaPath = DisplayPath::Cga;

// Columns col.. of text row `row` as printed (1-based).
std::string cells(const platform::Text& text, int row, int col, int count) {
    return text.gridRow(row).substr(col - 1, count);
}

// The attributes in the 8x14 cell (row, col) of the EGA screen.
std::set<int> cellAttributes(const platform::Video& video, int row, int col) {
    std::vector<int> pixels = test::pixelsAt(video, (col - 1) * 8, (row - 1) * 14, 8, 14);
    return {pixels.begin(), pixels.end()};
}

struct LevelCase {
    std::optional<Level> level;
    Level levelIndex;
    const char* word;
    int attribute;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.word << " for level " << (c.level ? static_cast<int>(*c.level) : -1);
}

class LevelLineTest : public testing::TestWithParam<LevelCase> {};

} // namespace

TEST_P(LevelLineTest, NamesTheLevelInItsColourUnderTheSidePanel) {
    const LevelCase& c = GetParam();
    for (DisplayPath path : {EgaPath, CgaPath}) {
        test::TestMachine pc;
        BoardScreen screen;
        buildGameScreen(pc.machine, path, loadBuiltInTables(), screen);
        EXPECT_EQ(drawTitleAndLabels(pc.machine, path, c.level), c.levelIndex);
        std::string word = c.word;
        EXPECT_EQ(cells(pc.text, 20, 66, 9), " Level = ");
        EXPECT_EQ(cells(pc.text, 21, 66, static_cast<int>(word.size()) + 2), " " + word + " ");
        if (path == EgaPath) {
            EXPECT_EQ(cellAttributes(pc.video, 21, 67), (std::set<int>{0, c.attribute}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLineTest,
                         testing::Values(LevelCase{Level::Novice, Level::Novice, "NOVICE", 13},
                                         LevelCase{Level::Intermediate, Level::Intermediate,
                                                   "ADVANCED", 8},
                                         LevelCase{Level::Master, Level::Master, "MASTER", 9},
                                         LevelCase{std::nullopt, Level::Novice, "NOVICE", 13}));

TEST(TitleBoxTest, FramesThirteenCellsFromColumnTwoOnRowsTwoToTen) {
    test::TestMachine pc;
    BoardScreen screen;
    buildGameScreen(pc.machine, CgaPath, loadBuiltInTables(), screen);
    drawTitleAndLabels(pc.machine, CgaPath, std::nullopt);
    EXPECT_EQ(cells(pc.text, 2, 1, 15), " " + std::string(13, '\xDC') + " ");
    EXPECT_EQ(cells(pc.text, 3, 1, 15), " \xDD"
                                        "Flipdom 4.1\xDE ");
    for (int row = 4; row <= 9; ++row) {
        std::string line = cells(pc.text, row, 1, 15);
        EXPECT_EQ(line.substr(0, 2), " \xDD") << row;
        EXPECT_EQ(line.substr(13, 2), "\xDE ") << row;
    }
    EXPECT_EQ(cells(pc.text, 6, 3, 11), std::string(11, ' '));
    EXPECT_EQ(cells(pc.text, 10, 1, 15), " " + std::string(13, '\xDF') + " ");
}

// On the EGA path the title is black on blue, the label picture lies over its top, and the
// clip and the text colour are left for the game's ordinary drawing.
TEST(TitleBoxTest, EgaDrawsTheLabelOverTheBoxAndRestoresClipAndColour) {
    test::TestMachine pc;
    BoardScreen screen;
    buildGameScreen(pc.machine, EgaPath, loadBuiltInTables(), screen);
    drawTitleAndLabels(pc.machine, EgaPath, std::nullopt);
    EXPECT_EQ(cellAttributes(pc.video, 4, 3), (std::set<int>{0, 3}));
    platform::ImageBuffer label(8004);
    platform::loadPicture(pc.disk, "fdmlab.ega", label);
    EXPECT_EQ(test::pixelsAt(pc.video, 8, 21, label.width(), label.height()),
              test::imagePixels(label, VideoMode::Ega16Colour));
    pc.text.locate(25, 1);
    pc.text.print("\xDB");
    EXPECT_EQ(cellAttributes(pc.video, 25, 1), (std::set<int>{5}));
    pc.video.line(0, 345, 639, 345, 12);
    EXPECT_EQ(pc.video.pixel(0, 345), 12);
}

TEST(TitleBoxTest, OnlyTheEgaPathNeedsTheLabelPicture) {
    test::TempDir dir;
    dir.copyShippedData({"flipdom.ega", "flipdom.cga"});
    BoardScreen screen;
    test::TestMachine cga(dir.path());
    buildGameScreen(cga.machine, CgaPath, loadBuiltInTables(), screen);
    EXPECT_NO_THROW(drawTitleAndLabels(cga.machine, CgaPath, std::nullopt));
    test::TestMachine ega(dir.path());
    buildGameScreen(ega.machine, EgaPath, loadBuiltInTables(), screen);
    EXPECT_THROW(drawTitleAndLabels(ega.machine, EgaPath, std::nullopt), platform::PlatformFailure);
}
