#pragma once
// The board screen built at every game start, and the square images it leaves behind.

#include <cstdint>

#include "board/tables.h"
#include "engine/types.h"
#include "platform/machine.h"

namespace flipdom {

// The four square-sized images and the geometry row of the display path in use.
struct BoardScreen {
    platform::ImageBuffer emptySquare{1200}, cursor{1200}, whiteDisc{1200}, blackDisc{1200};
    GeometryRow geometry; // active BoardGeometry row
};

struct Pixel {
    int x = 0;
    int y = 0;
};

// The top-left pixel of square (row, col).
inline Pixel squareCorner(const GeometryRow& geometry, int row, int col) {
    return {geometry.originX + geometry.stepX * col, geometry.originY + geometry.stepY * row};
}

// Draws the board with its four starting discs on the EGA or the CGA path,
// captures the four square images and leaves the clip rectangle around the board.
void buildGameScreen(platform::Machine& machine, DisplayPath displayMode,
                     const BuiltInTables& tables, BoardScreen& screen);

} // namespace flipdom
