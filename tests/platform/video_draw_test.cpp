// Lines, boxes, ellipses and fills on small fixtures.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/failure.h"
#include "platform/video.h"

namespace {

using platform::Video;
using platform::VideoMode;

// Counts the pixels of `colour` in a rectangle of the drawing page.
int count(const Video& video, int colour, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1) {
    // A negative corner stands for the far edge of the screen, so it cannot be used to describe an
    // empty rectangle.
    if (x2 < 0) x2 = video.width() - 1;
    if (y2 < 0) y2 = video.height() - 1;
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += video.pixel(x, y) == colour;
    return n;
}

TEST(Line, IncludesBothEndPoints) {
    Video video;
    video.setMode(VideoMode::Cga2Colour);
    video.line(309, 65, 309, 105, 1);
    // Both ends count: 105 - 65 + 1 = 41 pixels.
    EXPECT_EQ(count(video, 1), 41);
    video.line(264, 85, 355, 85, 1);
    EXPECT_EQ(video.pixel(264, 85), 1);
    EXPECT_EQ(video.pixel(355, 85), 1);
    video.line(10, 10, 20, 15, 1);
    EXPECT_EQ(video.pixel(10, 10), 1);
    EXPECT_EQ(video.pixel(20, 15), 1);
}

TEST(Box, OutlineOrFilled) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.box(10, 10, 19, 14, 5, false);
    // The box is 10 wide and 5 high: two full rows of 10, plus two sides of 3 between them, so
    // that no corner is counted twice.
    EXPECT_EQ(count(video, 5), 2 * 10 + 2 * 3);
    video.box(92, 28, 531, 307, 5, true);
    // The sides are 531 - 92 + 1 = 440 and 307 - 28 + 1 = 280 pixels. The small outline in the
    // same colour lies outside the counted area.
    EXPECT_EQ(count(video, 5, 92, 28, 531, 307), 440 * 280);
}

struct EllipseCase {
    VideoMode mode;
    int radius;
    double aspect;
    // Up to aspect 1 the radius is the half width and the height is scaled: 18 * 0.8 = 14.4 gives
    // 14, and 17 * 0.45 = 7.65 gives 8. Above 1 the radius is the half height and the width is
    // divided: 20 / 2.0 = 10.
    int halfWidth, halfHeight; // the expected extent of the outline
};

// GoogleTest finds this function by its name and argument type, and uses it to describe the
// parameter of a failing case.
void PrintTo(const EllipseCase& c, std::ostream* os) {
    *os << (c.mode == VideoMode::Ega16Colour ? "EGA" : "CGA") << " radius " << c.radius
        << " aspect " << c.aspect;
}

class EllipseTest : public testing::TestWithParam<EllipseCase> {};

// An outline must be closed: a fill from the centre stays inside it, a fill from outside
// never reaches the centre.
TEST_P(EllipseTest, OutlineIsClosedAndHasItsRadii) {
    const EllipseCase c = GetParam();
    Video video;
    video.setMode(c.mode);
    // The largest case reaches 60 pixels sideways and 30 up and down, so every outline fits on the
    // screen in both modes without being cut off.
    const int cx = 160, cy = 100;
    video.ellipse(cx, cy, c.radius, 1, c.aspect);
    // The starting values lie beyond any pixel, so an ellipse that draws nothing fails the extent
    // checks below.
    int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
    for (int y = 0; y < video.height(); ++y)
        for (int x = 0; x < video.width(); ++x)
            if (video.pixel(x, y) == 1)
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                maxY = std::max(maxY, y);
    EXPECT_EQ(cx - minX, c.halfWidth);
    EXPECT_EQ(maxX - cx, c.halfWidth);
    EXPECT_EQ(cy - minY, c.halfHeight);
    EXPECT_EQ(maxY - cy, c.halfHeight);

    // The two-colour mode has no third colour to tell a fill from the outline, so 0 here selects
    // the test from outside.
    const int maxColour = c.mode == VideoMode::Cga2Colour ? 0 : 2;
    if (maxColour == 2) {
        video.fill(cx, cy, 2, 1);
        // These four counts cover everything beyond the outline's bounding box; a leak through a
        // gap would spread into them.
        EXPECT_EQ(count(video, 2, 0, 0, video.width() - 1, minY - 1), 0);
        EXPECT_EQ(count(video, 2, 0, maxY + 1, video.width() - 1, video.height() - 1), 0);
        EXPECT_EQ(count(video, 2, 0, 0, minX - 1, video.height() - 1), 0);
        EXPECT_EQ(count(video, 2, maxX + 1, 0, video.width() - 1, video.height() - 1), 0);
        // Without this check a fill that paints nothing would pass the four counts above.
        EXPECT_GT(count(video, 2), 0);
    } else {
        // The outside is filled with the outline's own colour, starting from the corner, so the
        // centre stays 0 only if the ring has no gap.
        video.fill(0, 0, 1, 1);
        EXPECT_EQ(video.pixel(cx, cy), 0) << "the outside fill leaked in";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EllipseTest,
                         testing::Values(EllipseCase{VideoMode::Ega16Colour, 18, 0.8, 18, 14},
                                         EllipseCase{VideoMode::Ega16Colour, 10, 0.8, 10, 8},
                                         EllipseCase{VideoMode::Ega16Colour, 30, 1.0, 30, 30},
                                         EllipseCase{VideoMode::Ega16Colour, 20, 2.0, 10, 20},
                                         EllipseCase{VideoMode::Ega16Colour, 40, 0.1, 40, 4},
                                         EllipseCase{VideoMode::Cga2Colour, 17, 0.45, 17, 8},
                                         EllipseCase{VideoMode::Cga2Colour, 10, 0.45, 10, 5},
                                         EllipseCase{VideoMode::Cga2Colour, 60, 0.3, 60, 18}));

TEST(Fill, SeedOnTheBoundaryPaintsNothing) {
    Video video;
    video.setMode(VideoMode::Cga2Colour);
    video.ellipse(332, 75, 17, 1, 0.45);
    const int before = count(video, 1);
    // The boundary colour is 0 and the centre is still 0, so the seed itself counts as boundary.
    video.fill(332, 75, 0, 0);
    EXPECT_EQ(count(video, 1), before);
    EXPECT_EQ(video.pixel(332, 75), 0);
}

TEST(Fill, StopsAtTheClipRectangle) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.setClip(126, 20, 494, 300);
    // No pixel has the boundary colour 15, so only the clip can stop the fill. Its edges are
    // inclusive: 369 * 281 pixels.
    video.fill(300, 150, 7, 15);
    EXPECT_EQ(count(video, 7), (494 - 126 + 1) * (300 - 20 + 1));
    EXPECT_EQ(video.pixel(125, 150), 0);
    EXPECT_EQ(video.pixel(300, 301), 0);
}

TEST(FillTile, OneByteTileSetsPlaneZeroOnly) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.box(264, 125, 309, 159, 7, true);
    video.ellipse(286, 142, 10, 4, 0.8);
    // 0x55 is 01010101 with the leftmost pixel in the high bit, so odd columns get 1. The other
    // planes are cleared, not kept: even columns inside the ring must become 0, although the box
    // had painted them 7.
    const uint8_t tile[] = {0x55};
    video.fillTile(286, 142, tile, 4);
    for (int x = 280; x <= 292; ++x) EXPECT_EQ(video.pixel(x, 142), x % 2 ? 1 : 0) << x;
    for (int y = 137; y <= 147; ++y) EXPECT_EQ(video.pixel(287, y), 1) << y;
    // The ring's leftmost pixel is at 286 - 10 = 276.
    EXPECT_EQ(video.pixel(276, 142), 4) << "the ring stays";
    EXPECT_EQ(video.pixel(265, 126), 7) << "outside the ring stays";
}

TEST(FillTile, MultiRowTileRepeatsByScreenRow) {
    Video video;
    video.setMode(VideoMode::Cga2Colour);
    video.box(100, 50, 131, 61, 1, false);
    const uint8_t tile[] = {0x88, 0x22};
    video.fillTile(110, 55, tile, 1);
    for (int y = 51; y <= 60; ++y)
        for (int x = 101; x <= 130; ++x) {
            const uint8_t row = tile[y % 2];
            EXPECT_EQ(video.pixel(x, y), row >> (7 - x % 8) & 1) << x << "," << y;
        }
}

TEST(FillTile, SixteenColourTileRowsHoldFourPlanes) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.box(0, 0, 17, 5, 15, false);
    // Four bytes make one tile row, one per plane. The first row sets planes 0 and 2, 1 + 4 = 5;
    // the second is two bytes short, and its absent planes count as 0, leaving 2.
    const uint8_t tile[] = {0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF};
    video.fillTile(5, 2, tile, 15);
    EXPECT_EQ(video.pixel(5, 2), 5) << "row 2 uses the first tile row: planes 0 and 2";
    EXPECT_EQ(video.pixel(5, 3), 2) << "row 3 the second: plane 1 only";
}

// A tile painting the boundary colour itself must neither stop early nor run forever.
TEST(FillTile, EndsWhateverTheTileHolds) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.ellipse(100, 100, 30, 1, 0.8);
    // This tile paints 1 in odd columns, the same value as the boundary, so painted pixels cannot
    // be told from the outline by colour alone.
    const uint8_t tile[] = {0x55};
    video.fillTile(100, 100, tile, 1);
    Video solid;
    solid.setMode(VideoMode::Ega16Colour);
    solid.ellipse(100, 100, 30, 1, 0.8);
    // A plain fill of an identical ellipse marks the interior with 9; each pixel marked there must
    // hold the tile's value in the tiled picture.
    solid.fill(100, 100, 9, 1);
    for (int y = 60; y <= 140; ++y)
        for (int x = 60; x <= 140; ++x)
            if (solid.pixel(x, y) == 9) {
                EXPECT_EQ(video.pixel(x, y), x % 2) << x << "," << y;
            }
    // The outline's left edge is at x = 70, so this pixel would change only if the fill had
    // escaped.
    EXPECT_EQ(video.pixel(50, 100), 0);
}

TEST(Clip, DrawingStaysInsideTheRectangle) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.setClip(126, 20, 494, 300);
    video.line(0, 10, 639, 310, 3);
    video.box(0, 0, 639, 349, 4, false);
    // The circle is centred on the clip's corner, so only the quarter to the lower right of it may
    // appear.
    video.ellipse(126, 20, 50, 5, 1.0);
    EXPECT_EQ(count(video, 3, 0, 0, 125, 349) + count(video, 3, 495, 0, 639, 349), 0);
    EXPECT_EQ(count(video, 4), 0) << "the screen's border lies outside the clip";
    EXPECT_EQ(count(video, 5, 0, 0, 639, 19) + count(video, 5, 0, 0, 125, 349), 0);
    // Some of the circle must remain visible, otherwise drawing nothing at all would satisfy the
    // check above.
    EXPECT_GT(count(video, 5), 0);
    video.resetClip();
    video.box(0, 0, 639, 349, 4, false);
    // With the clip removed the same border appears: two rows of 640 and two sides of 350 - 2 =
    // 348.
    EXPECT_EQ(count(video, 4), 2 * 640 + 2 * 348);
}

TEST(Drawing, ColourOutOfRangeForTheModeIsAFailure) {
    Video video;
    video.setMode(VideoMode::Cga2Colour);
    // Colour 2 is the first value past the two-colour range, as 16 is for the sixteen-colour mode
    // below.
    EXPECT_THROW(video.line(0, 0, 1, 1, 2), platform::PlatformFailure);
    video.setMode(VideoMode::Ega16Colour);
    EXPECT_THROW(video.box(0, 0, 1, 1, 16, true), platform::PlatformFailure);
}

} // namespace
