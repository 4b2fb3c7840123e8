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

// How a display path draws the cursor marker and the starting discs: the same figures, in its
// own sizes and colours.
struct DiscDrawing {
    Pixel centreOffset; // from a square's corner to its centre
    double aspect;      // vertical radius / horizontal radius on this screen
    int cursorRadius;
    int cursorColour;
    int discRadius;
    int outlineColour; // of each disc's ring
};

// A starting disc: its square, the colour it is filled with and the colour the fill stops at.
struct StartingDisc {
    int row;
    int col;
    int fillColour;
    int fillBorder;
};

// Puts the empty square's picture on every square of the board for which `fromPicture` holds.
void drawPictureSquares(platform::Video& video, const GeometryRow& geometry,
                        const platform::ImageBuffer& picture,
                        bool (*fromPicture)(int row, int col));

// The cursor marker, drawn on the blank screen and taken into screen.cursor: a ring with a
// dotted inside, so that drawing it with exclusive-or over any square leaves the square
// recognisable and a second drawing removes it.
void captureCursor(platform::Video& video, const GeometryRow& geometry, const DiscDrawing& drawing,
                   BoardScreen& screen);

// The four discs of the start, each a ring and then a flood fill from its centre.
void drawStartingDiscs(platform::Video& video, const GeometryRow& geometry,
                       const DiscDrawing& drawing, const std::array<StartingDisc, 4>& discs);

} // namespace flipdom
