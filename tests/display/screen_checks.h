#pragma once
// Checks both display paths make of the board screen they build.

#include <gtest/gtest.h>

#include <vector>

#include "tests/display/pixels.h"

namespace flipdom::test {

// Every square but the four centre ones shows the empty square's `picture`.
inline void expectPictureOutsideTheCentre(const platform::Video& video, const GeometryRow& geometry,
                                          const std::vector<int>& picture) {
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            const bool centre = (row == 4 || row == 5) && (col == 4 || col == 5);
            if (!centre) {
                EXPECT_EQ(squarePixels(video, geometry, row, col), picture) << row << "," << col;
            }
        }
}

// Fills the whole screen with `colour`: only the clip rectangle from `topLeft` to `bottomRight`
// takes it, its corners included, the pixels just outside them not.
inline void expectClip(platform::Video& video, Pixel topLeft, Pixel bottomRight, int colour) {
    video.box(0, 0, video.width() - 1, video.height() - 1, colour, true);
    EXPECT_EQ(video.pixel(topLeft.x, topLeft.y), colour);
    EXPECT_EQ(video.pixel(bottomRight.x, bottomRight.y), colour);
    EXPECT_NE(video.pixel(topLeft.x - 1, topLeft.y), colour);
    EXPECT_NE(video.pixel(topLeft.x, topLeft.y - 1), colour);
    EXPECT_NE(video.pixel(bottomRight.x + 1, bottomRight.y), colour);
    EXPECT_NE(video.pixel(bottomRight.x, bottomRight.y + 1), colour);
}

} // namespace flipdom::test
