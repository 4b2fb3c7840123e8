#pragma once
// Reading pixels back from the screen for comparisons.

#include <vector>

#include "display/board_screen.h"

namespace flipdom::test {

// The attributes of the w x h rectangle at (x, y), row by row.
inline std::vector<int> pixelsAt(const platform::Video& video, int x, int y, int w, int h) {
    std::vector<int> pixels;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) pixels.push_back(video.pixel(col, row));
    return pixels;
}

// The attributes of the board square (row, col).
inline std::vector<int> squarePixels(const platform::Video& video, const GeometryRow& geometry,
                                     int row, int col) {
    Pixel corner = squareCorner(geometry, row, col);
    return pixelsAt(video, corner.x, corner.y, geometry.stepX, geometry.stepY);
}

// The attributes of an image as it shows when drawn in `mode`.
inline std::vector<int> imagePixels(const platform::ImageBuffer& image, platform::VideoMode mode) {
    platform::Video video;
    video.setMode(mode);
    video.putImage(0, 0, image, platform::RasterOp::Replace);
    return pixelsAt(video, 0, 0, image.width(), image.height());
}

} // namespace flipdom::test
