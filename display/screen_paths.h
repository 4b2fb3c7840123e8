#pragma once
// The two ways of building the board screen, one per display path, and what they share.

#include <array>
#include <cstdint>

#include "display/board_screen.h"

namespace flipdom {

// 640x350 in 16 colours: built on page 0 while page 1 is shown, then shown.
void buildEgaScreen(platform::Machine& machine, const GeometryRow& geometry, BoardScreen& screen);

// 640x200 in 2 colours: the centre squares are drawn by hand instead of from the picture.
void buildCgaScreen(platform::Machine& machine, const GeometryRow& geometry, BoardScreen& screen);

// Copies the square (row, col) of `geometry` from the screen into `image`.
inline void captureSquare(const platform::Video& video, const GeometryRow& geometry, int row,
                          int col, platform::ImageBuffer& image) {
    Pixel corner = squareCorner(geometry, row, col);
    video.getImage(corner.x, corner.y, corner.x + geometry.stepX - 1, corner.y + geometry.stepY - 1,
                   image);
}

// The square whose place holds the cursor marker while the board is built.
constexpr int MarkerRow = 4;
constexpr int MarkerCol = 4;

// The tile of the cursor's dotted inside: the odd pixels of every row.
constexpr std::array<uint8_t, 1> DottedTile{0x55};

} // namespace flipdom
