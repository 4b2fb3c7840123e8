/*
 * Builds the game screen in the two-colour CGA mode on a test machine and checks it by reading
 * pixels back. A test calls build first, since that fills `screen`, whose geometry and captured
 * images the helpers and later checks rely on. The machine belongs to the test and not to the
 * fixture, so that one test can start it on a folder with a picture of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "display/board_drawer.h"
#include "display/board_screen.h"
#include "platform/picture.h"
#include "tests/display/pixels.h"
#include "tests/display/screen_checks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "tools/picture_file.h"

using namespace flipdom;
using platform::VideoMode;

namespace {

constexpr DisplayPath CgaPath = DisplayPath::Cga;

class CgaScreenTest : public testing::Test {
  protected:
    void build(test::TestMachine& pc) { buildGameScreen(pc.machine, CgaPath, tables, screen); }

    std::vector<int> square(const test::TestMachine& pc, int row, int col) const {
        return test::squarePixels(pc.video, screen.geometry, row, col);
    }

    // Every pixel well inside the disc outline of square (row, col) has `colour`.
    void expectDiscInside(const test::TestMachine& pc, int row, int col, int colour) const {
        // The centre lies 22 right of and 10 below the corner of a 46 x 20 square. The ASSERT
        // below leaves just this helper at the first wrong pixel, and the calling test runs on.
        Pixel corner = squareCorner(screen.geometry, row, col);
        int cx = corner.x + 22, cy = corner.y + 10;
        for (int y = cy - 5; y <= cy + 5; ++y)
            for (int x = cx - 14; x <= cx + 14; ++x) {
                // Scaling by the radii 14 and 5 turns the ellipse into a unit circle: (cx + 14,
                // cy) gives exactly 1 and is checked, while (cx + 14, cy + 1) gives 1.04 and is
                // skipped.
                double dx = (x - cx) / 14.0, dy = (y - cy) / 5.0;
                if (dx * dx + dy * dy <= 1) {
                    ASSERT_EQ(pc.video.pixel(x, y), colour)
                        << row << "," << col << " at " << x << "," << y;
                }
            }
    }

    BuiltInTables tables = loadBuiltInTables();
    BoardScreen screen;
};

} // namespace

TEST_F(CgaScreenTest, DrawsThePictureOutsideTheCentreAndFilledWhiteOutlinedBlackDiscs) {
    test::TestMachine pc;
    build(pc);
    EXPECT_EQ(pc.video.mode(), VideoMode::Cga2Colour);
    test::expectPictureOutsideTheCentre(
        pc.video, screen.geometry, test::imagePixels(screen.emptySquare, VideoMode::Cga2Colour));
    expectDiscInside(pc, 4, 4, 1);
    expectDiscInside(pc, 5, 5, 1);
    expectDiscInside(pc, 4, 5, 0);
    expectDiscInside(pc, 5, 4, 0);
    // Both squares hold a White disc, so traces of the marker on one of them would show up as a
    // difference.
    EXPECT_EQ(square(pc, 4, 4), square(pc, 5, 5)) << "the marker is painted over";
}

TEST_F(CgaScreenTest, PartsTheCentreColumnsWithATwoPixelLine) {
    test::TestMachine pc;
    build(pc);
    // Four squares of 46 pixels from the clip's left edge at 126 end at x = 309, and the next
    // begins at 310, so the line takes one pixel from each side.
    for (int y = 65; y <= 105; ++y) {
        EXPECT_EQ(pc.video.pixel(309, y), 1) << y;
        EXPECT_EQ(pc.video.pixel(310, y), 1) << y;
    }
}

TEST_F(CgaScreenTest, CapturesSquareSizedImagesAndLeavesTheClipAroundTheBoard) {
    test::TestMachine pc;
    build(pc);
    // The images replace whole squares, so a smaller one would leave old pixels behind and a
    // larger one would spill into the neighbours.
    for (const platform::ImageBuffer* image :
         {&screen.emptySquare, &screen.cursor, &screen.whiteDisc, &screen.blackDisc}) {
        EXPECT_EQ(image->width(), 46);
        EXPECT_EQ(image->height(), 20);
    }
    EXPECT_EQ(test::imagePixels(screen.whiteDisc, VideoMode::Cga2Colour), square(pc, 5, 5));
    EXPECT_EQ(test::imagePixels(screen.blackDisc, VideoMode::Cga2Colour), square(pc, 5, 4));
    test::expectClip(pc.video, {126, 4}, {494, 170}, 1);
}

// With a square picture that is white all over, any centre square drawn from it would lose the
// black inside of its Black disc and the black of its felt.
TEST_F(CgaScreenTest, NeverDrawsTheCentreSquaresFromThePicture) {
    test::TempDir dir;
    platform::Video painter;
    painter.setMode(VideoMode::Cga2Colour);
    // Corners are inclusive: 0 to 45 by 0 to 19 covers the 46 x 20 pixels of one square. The
    // picture has to be saved before build runs, or the screen would be drawn without it.
    painter.box(0, 0, 45, 19, 1, true);
    Picture white{platform::ImageBuffer(1200), VideoMode::Cga2Colour};
    painter.getImage(0, 0, 45, 19, white.image);
    savePicture(dir.path() / "flipdom.cga", white);

    test::TestMachine pc(dir.path());
    build(pc);
    std::vector<int> allWhite(std::size_t{46} * 20, 1);
    // A square outside the centre must come out all white, which proves that the game used this
    // picture. Without that, the centre checks below could pass on some other picture.
    EXPECT_EQ(square(pc, 3, 4), allWhite);
    for (auto [row, col] : {std::pair{4, 4}, {4, 5}, {5, 4}, {5, 5}}) {
        std::vector<int> pixels = square(pc, row, col);
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0), 0) << row << "," << col;
    }
    expectDiscInside(pc, 4, 5, 0);
    expectDiscInside(pc, 5, 4, 0);
}

TEST_F(CgaScreenTest, CursorTogglesBack) {
    test::TestMachine pc;
    build(pc);
    BoardDrawer drawer(pc.video, screen);
    // An empty square, a White disc and a Black disc. Requiring a change after the first toggle
    // keeps a cursor that draws nothing from passing.
    for (auto [row, col] : {std::pair{1, 8}, {4, 4}, {5, 4}}) {
        std::vector<int> before = square(pc, row, col);
        drawer.toggleCursor(row, col);
        EXPECT_NE(square(pc, row, col), before);
        drawer.toggleCursor(row, col);
        EXPECT_EQ(square(pc, row, col), before) << row << "," << col;
    }
}
