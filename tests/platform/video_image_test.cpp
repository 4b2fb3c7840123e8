// Screen copies and their drawing back: the buffer layout, round trips, raster operations.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/failure.h"
#include "platform/video.h"

namespace {

using platform::ImageBuffer;
using platform::PlatformFailure;
using platform::RasterOp;
using platform::Video;
using platform::VideoMode;

// Paints a rectangle with a pattern using every colour of the mode.
void paintPattern(Video& video, int x1, int y1, int x2, int y2, int colours) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) video.line(x, y, x, y, (x * 7 + y * 3) % colours);
}

std::vector<int> pixels(const Video& video, int x1, int y1, int x2, int y2) {
    std::vector<int> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) out.push_back(video.pixel(x, y));
    return out;
}

TEST(ImageLayout, HeaderThenRowsOfBitPlanesLeftmostPixelHigh) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.line(20, 30, 20, 30, 5);  // planes 0 and 2
    video.line(29, 30, 29, 30, 10); // planes 1 and 3
    video.line(21, 31, 21, 31, 15);
    ImageBuffer image(64);
    video.getImage(20, 30, 29, 31, image);
    const std::vector<uint8_t> expected = {10,   0,    2,    0,     // 10 x 2
                                           0x80, 0x00, 0x00, 0x40,  // row 0, planes 0, 1
                                           0x80, 0x00, 0x00, 0x40,  // planes 2, 3
                                           0x40, 0x00, 0x40, 0x00,  // row 1, planes 0, 1
                                           0x40, 0x00, 0x40, 0x00}; // planes 2, 3
    EXPECT_EQ(std::vector<uint8_t>(image.bytes().begin(), image.bytes().begin() + 20), expected);
    EXPECT_EQ(image.width(), 10);
    EXPECT_EQ(image.height(), 2);
}

TEST(ImageLayout, TwoColourModeHasOnePlane) {
    Video video;
    video.setMode(VideoMode::Cga2Colour);
    video.line(0, 0, 8, 0, 1);
    ImageBuffer image(16);
    video.getImage(0, 0, 8, 0, image);
    const std::vector<uint8_t> expected = {9, 0, 1, 0, 0xFF, 0x80};
    EXPECT_EQ(std::vector<uint8_t>(image.bytes().begin(), image.bytes().begin() + 6), expected);
}

TEST(ImageCapacity, SquareSizedImagesFitTheirBuffersAndLargerOnesFail) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    ImageBuffer square(1200);
    EXPECT_NO_THROW(video.getImage(264, 125, 309, 159, square));
    ImageBuffer menu(64004);
    EXPECT_NO_THROW(video.getImage(92, 28, 531, 307, menu));
    try {
        video.getImage(0, 0, 99, 99, square);
        FAIL() << "an over-capacity copy was accepted";
    } catch (const PlatformFailure& failure) {
        EXPECT_NE(failure.reason().find("1200"), std::string::npos) << failure.what();
    }
    EXPECT_THROW(video.getImage(600, 0, 640, 10, menu), PlatformFailure) << "off the screen";
}

struct ModeCase {
    VideoMode mode;
    int colours;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.colours << " colours";
}

class ImageRoundTrip : public testing::TestWithParam<ModeCase> {};

TEST_P(ImageRoundTrip, CopyThenReplaceRestoresAndInvertedReplaceComplements) {
    const ModeCase c = GetParam();
    Video video;
    video.setMode(c.mode);
    paintPattern(video, 13, 7, 59, 41, c.colours);
    const std::vector<int> original = pixels(video, 13, 7, 59, 41);
    ImageBuffer image(4000);
    video.getImage(59, 41, 13, 7, image); // corners in either order
    EXPECT_EQ(image.width(), 47);
    EXPECT_EQ(image.height(), 35);

    video.box(100, 100, 200, 180, 0, true);
    video.putImage(101, 103, image, RasterOp::Replace);
    EXPECT_EQ(pixels(video, 101, 103, 147, 137), original);

    video.putImage(101, 103, image, RasterOp::InvertedReplace);
    std::vector<int> inverted;
    inverted.reserve(original.size());
    for (int p : original) inverted.push_back(c.colours - 1 - p);
    EXPECT_EQ(pixels(video, 101, 103, 147, 137), inverted);
}

TEST_P(ImageRoundTrip, ExclusiveOrTwiceRestoresTheScreenExactly) {
    const ModeCase c = GetParam();
    Video video;
    video.setMode(c.mode);
    paintPattern(video, 0, 0, 99, 59, c.colours);
    ImageBuffer image(4000);
    video.getImage(3, 5, 48, 24, image);
    paintPattern(video, 120, 10, 200, 90, c.colours - 1 > 0 ? c.colours - 1 : 1);
    video.box(150, 20, 170, 40, c.colours - 1, true);
    const std::vector<int> before = pixels(video, 0, 0, video.width() - 1, 99);
    video.putImage(140, 15, image, RasterOp::Xor);
    EXPECT_NE(pixels(video, 0, 0, video.width() - 1, 99), before);
    video.putImage(140, 15, image, RasterOp::Xor);
    EXPECT_EQ(pixels(video, 0, 0, video.width() - 1, 99), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, ImageRoundTrip,
                         testing::Values(ModeCase{VideoMode::Ega16Colour, 16},
                                         ModeCase{VideoMode::Cga4Colour, 4},
                                         ModeCase{VideoMode::Cga2Colour, 2}));

TEST(PutImage, ClippedToTheClipRectangle) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.box(0, 0, 45, 34, 9, true);
    ImageBuffer image(1200);
    video.getImage(0, 0, 45, 34, image);
    video.setClip(126, 20, 494, 300);
    video.putImage(100, 10, image, RasterOp::Replace);
    EXPECT_EQ(video.pixel(125, 30), 0);
    EXPECT_EQ(video.pixel(126, 19), 0);
    EXPECT_EQ(video.pixel(126, 20), 9);
    EXPECT_EQ(video.pixel(145, 44), 9);
}

TEST(PutImage, FailsOffTheScreenOrBeyondTheBuffer) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    ImageBuffer image(1200);
    video.getImage(0, 0, 45, 34, image);
    EXPECT_THROW(video.putImage(600, 0, image, RasterOp::Replace), PlatformFailure);
    ImageBuffer forged(8);
    forged.bytes()[0] = 46;
    forged.bytes()[2] = 35;
    EXPECT_THROW(video.putImage(0, 0, forged, RasterOp::Replace), PlatformFailure);
}

} // namespace
