/*
 * Checks the EGA game screen by its pixels: the starting discs, the captured images, the palette,
 * the clip, the cursor and the redrawing of squares. SetUp builds the screen before each test, and
 * googletest makes a new fixture every time, so what one test draws or toggles never reaches
 * another. Expected pixels come from the picture file, from the images in `screen`, or from
 * another square that shows the same disc.
 */
#include <gtest/gtest.h>

#include <set>

#include "display/board_drawer.h"
#include "display/board_screen.h"
#include "platform/picture.h"
#include "tests/display/pixels.h"
#include "tests/display/screen_checks.h"
#include "tests/support/test_machine.h"

using namespace flipdom;
using platform::VideoMode;

namespace {

constexpr DisplayPath EgaPath = DisplayPath::Ega;

class EgaScreenTest : public testing::Test {
  protected:
    void SetUp() override { buildGameScreen(pc.machine, EgaPath, tables, screen); }

    std::vector<int> square(int row, int col) const {
        return test::squarePixels(pc.video, screen.geometry, row, col);
    }
    int centrePixel(int row, int col) const {
        Pixel corner = squareCorner(screen.geometry, row, col);
        // (22, 17) is the middle of a 46 x 35 square, inside the disc. There a White disc shows
        // attribute 2, which the palette sets to 63, white, and a Black disc attribute 3, set to
        // 0, black.
        return pc.video.pixel(corner.x + 22, corner.y + 17);
    }

    test::TestMachine pc;
    BuiltInTables tables = loadBuiltInTables();
    BoardScreen screen;
};

} // namespace

TEST_F(EgaScreenTest, ShowsTheStartingDiscsAndThePictureEverywhereElse) {
    // The picture is loaded from the disk here instead of taken from screen.emptySquare, so a bad
    // capture cannot hide a wrongly drawn board.
    platform::ImageBuffer picture(1200);
    platform::loadPicture(pc.disk, "flipdom.ega", picture);
    std::vector<int> empty = test::imagePixels(picture, VideoMode::Ega16Colour);
    test::expectPictureOutsideTheCentre(pc.video, screen.geometry, empty);
    EXPECT_EQ(centrePixel(4, 4), 2);
    EXPECT_EQ(centrePixel(5, 5), 2);
    EXPECT_EQ(centrePixel(4, 5), 3);
    EXPECT_EQ(centrePixel(5, 4), 3);
    EXPECT_EQ(square(4, 4), square(5, 5));
    EXPECT_EQ(square(4, 5), square(5, 4));
    EXPECT_EQ(square(4, 4)[0], empty[0]) << "a disc square keeps the picture's corner";
    Pixel topLeft = squareCorner(screen.geometry, 1, 1);
    EXPECT_EQ(topLeft.x, 126);
    EXPECT_EQ(topLeft.y, 20);
}

TEST_F(EgaScreenTest, CapturesSquareSizedImagesOfTheDiscSquares) {
    for (const platform::ImageBuffer* image :
         {&screen.emptySquare, &screen.cursor, &screen.whiteDisc, &screen.blackDisc}) {
        EXPECT_EQ(image->width(), 46);
        EXPECT_EQ(image->height(), 35);
    }
    EXPECT_EQ(test::imagePixels(screen.whiteDisc, VideoMode::Ega16Colour), square(4, 4));
    EXPECT_EQ(test::imagePixels(screen.blackDisc, VideoMode::Ega16Colour), square(5, 4));
}

TEST_F(EgaScreenTest, SetsTheGamePaletteAndShowsPageZero) {
    // Attribute by attribute; 6, 7, 11 and 12 keep the mode's defaults.
    constexpr int expected[16] = {1, 56, 63, 0, 27, 7, 20, 7, 53, 36, 42, 59, 60, 47, 11, 39};
    for (int attribute = 0; attribute < 16; ++attribute)
        EXPECT_EQ(pc.video.rgb(attribute), platform::egaColourRgb(expected[attribute]))
            << "attribute " << attribute;
    EXPECT_EQ(pc.video.drawPage(), 0);
    EXPECT_EQ(pc.video.shownPage(), 0);
}

TEST_F(EgaScreenTest, LeavesTheClipAroundTheBoard) {
    // Eight squares of 46 x 35 from the corner (126, 20) end at 126 + 368 = 494 and 20 + 280 =
    // 300.
    test::expectClip(pc.video, {126, 20}, {494, 300}, 5);
}

// The cursor over an empty, a White and a Black square: the marker flips only the ring
// (attribute 4) and the dots at odd x (attribute 1), and a second drawing restores the square.
TEST_F(EgaScreenTest, CursorChangesOnlyRingAndOddDotsAndTogglesBack) {
    BoardDrawer drawer(pc.video, screen);
    for (auto [row, col] : {std::pair{3, 3}, {4, 4}, {4, 5}}) {
        std::vector<int> before = square(row, col);
        drawer.toggleCursor(row, col);
        std::vector<int> shown = square(row, col);
        drawer.toggleCursor(row, col);
        EXPECT_EQ(square(row, col), before) << row << "," << col;
        std::set<int> changes;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // XOR of the two readings gives the bits the cursor flipped, whatever lay beneath:
            // over attribute 2 a dot shows 3 and the ring 6, yielding 1 and 4.
            int change = before[i] ^ shown[i];
            if (change == 0) continue;
            changes.insert(change);
            if (change == 1) {
                // Pixels are stored row by row, 46 to a row, so i % 46 is x within the square:
                // index 47 is x = 1 of the second row.
                EXPECT_EQ(i % 46 % 2, 1u) << "dot at even x";
            }
        }
        // Comparing the whole set fails on a missing dot or ring as well as on any other change.
        EXPECT_EQ(changes, (std::set<int>{1, 4})) << row << "," << col;
    }
}

TEST_F(EgaScreenTest, DrawerReplacesSquaresWithTheImages) {
    BoardDrawer drawer(pc.video, screen);
    // A copy, because PlayMove changes the board it is given while the tables stay as loaded.
    Board board = tables.initialPosition;
    ASSERT_TRUE(PlayMove(board, 3, 4, Side::Black, drawer)); // d3 flips d4
    // Square (5, 4) serves as the reference: it holds a Black disc from the start and this move
    // does not touch it.
    EXPECT_EQ(square(3, 4), square(5, 4));
    EXPECT_EQ(square(4, 4), square(5, 4));
    // Saved before the square is overwritten, for the last check. (5, 5) is the White reference
    // below because (4, 4) has just turned Black.
    std::vector<int> black = square(5, 4);
    drawer.drawSquare(5, 4, Disc::White);
    EXPECT_EQ(square(5, 4), square(5, 5));
    drawer.drawSquare(5, 4, Disc::Empty);
    EXPECT_EQ(square(5, 4), test::imagePixels(screen.emptySquare, VideoMode::Ega16Colour));
    drawer.drawSquare(5, 4, Disc::Black);
    EXPECT_EQ(square(5, 4), black);
}
