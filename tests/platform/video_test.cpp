// The adapter's modes, pages and palette.

#include "platform/video.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace {

using platform::Adapter;
using platform::PlatformFailure;
using platform::Video;
using platform::VideoMode;

TEST(EgaColour, FollowsTheTwoThirdsOneThirdRule) {
    const std::pair<int, uint32_t> cases[] = {
        {0, 0x000000},  {1, 0x0000AA},  {7, 0xAAAAAA},  {11, 0x00AAFF}, {20, 0xAA5500},
        {27, 0x00FFFF}, {36, 0xFF0000}, {39, 0xFFAAAA}, {42, 0x55AA55}, {47, 0xFFAAFF},
        {53, 0xFF55AA}, {56, 0x555555}, {63, 0xFFFFFF}};
    for (const auto& [colour, rgb] : cases)
        EXPECT_EQ(platform::egaColourRgb(colour), rgb) << colour;
}

TEST(VideoMode, EachModeHasItsSizeAndDefaultColours) {
    struct Case {
        VideoMode mode;
        int width, height;
        uint32_t attribute1;
    };
    const Case cases[] = {{VideoMode::Text, 640, 350, 0x0000AA},
                          {VideoMode::Ega16Colour, 640, 350, 0x0000AA},
                          {VideoMode::Cga4Colour, 320, 200, 0x55FFFF},
                          {VideoMode::Cga2Colour, 640, 200, 0xFFFFFF}};
    Video video;
    for (const Case& c : cases) {
        video.setMode(c.mode);
        EXPECT_EQ(video.width(), c.width);
        EXPECT_EQ(video.height(), c.height);
        EXPECT_EQ(video.rgb(0), 0x000000u);
        EXPECT_EQ(video.rgb(1), c.attribute1);
    }
    video.setMode(VideoMode::Ega16Colour);
    const int egaDefaults[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int a = 0; a < 16; ++a) EXPECT_EQ(video.rgb(a), platform::egaColourRgb(egaDefaults[a]));
}

TEST(VideoMode, SwitchClearsTheScreenAndResetsPaletteAndClip) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.setPalette(2, 63);
    video.box(0, 0, 639, 349, 2, true);
    video.setClip(10, 10, 20, 20);
    video.setMode(VideoMode::Ega16Colour);
    EXPECT_EQ(video.pixel(0, 0), 0);
    EXPECT_EQ(video.rgb(2), platform::egaColourRgb(2));
    video.box(0, 0, 639, 349, 3, true);
    EXPECT_EQ(video.pixel(639, 349), 3);
}

TEST(VideoMode, CgaAdapterRefusesTheEgaModeAndThePalette) {
    Video video(Adapter::Cga);
    try {
        video.setMode(VideoMode::Ega16Colour, 0, 1);
        FAIL() << "the 640x350 mode was accepted";
    } catch (const PlatformFailure& failure) {
        EXPECT_EQ(failure.operation(), "set display mode");
        EXPECT_NE(std::string(failure.what()).find("640x350"), std::string::npos);
    }
    video.setMode(VideoMode::Cga2Colour);
    EXPECT_THROW(video.setPalette(1, 4), PlatformFailure);
}

TEST(VideoMode, PagesExistOnlyInTheSixteenColourMode) {
    Video video;
    EXPECT_THROW(video.setMode(VideoMode::Cga2Colour, 0, 1), PlatformFailure);
    EXPECT_THROW(video.setMode(VideoMode::Ega16Colour, 0, 2), PlatformFailure);
    EXPECT_NO_THROW(video.setMode(VideoMode::Ega16Colour, 0, 1));
}

TEST(VideoPages, DrawingOnTheHiddenPageIsSeenOnlyWhenShown) {
    Video video;
    video.setMode(VideoMode::Ega16Colour, 0, 1);
    video.box(0, 0, 9, 9, 15, true);
    const uint64_t before = video.generation();
    EXPECT_EQ(video.shownPicture()[0], 0x000000u);
    video.setPages(0, 0);
    EXPECT_GT(video.generation(), before);
    EXPECT_EQ(video.shownPicture()[0], 0xFFFFFFu);
    video.setPages(1, 0);
    EXPECT_EQ(video.pixel(0, 0), 0) << "page 1 is still empty";
}

TEST(VideoPalette, ChangeRecoloursPixelsAlreadyDrawn) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    video.box(100, 100, 110, 110, 2, true);
    const std::size_t at = 105 * 640 + 105;
    EXPECT_EQ(video.shownPicture()[at], 0x00AA00u);
    video.setPalette(2, 36);
    EXPECT_EQ(video.shownPicture()[at], 0xFF0000u);
    EXPECT_EQ(video.pixel(105, 105), 2);
}

TEST(VideoPalette, OutOfRangeValuesAreFailures) {
    Video video;
    video.setMode(VideoMode::Ega16Colour);
    EXPECT_THROW(video.setPalette(16, 1), PlatformFailure);
    EXPECT_THROW(video.setPalette(1, 64), PlatformFailure);
    video.setMode(VideoMode::Cga2Colour);
    EXPECT_THROW(video.setPalette(2, 1), PlatformFailure);
}

TEST(VideoPixel, OffTheScreenIsMinusOne) {
    Video video;
    video.setMode(VideoMode::Cga2Colour);
    EXPECT_EQ(video.pixel(-1, 0), -1);
    EXPECT_EQ(video.pixel(640, 0), -1);
    EXPECT_EQ(video.pixel(0, 200), -1);
    EXPECT_EQ(video.pixel(639, 199), 0);
}

TEST(VideoText, GraphicsOperationsAreRefusedInTextMode) {
    Video video;
    EXPECT_EQ(video.mode(), VideoMode::Text);
    EXPECT_THROW(video.line(0, 0, 5, 5, 1), PlatformFailure);
    EXPECT_THROW(video.fill(0, 0, 1, 2), PlatformFailure);
}

} // namespace
