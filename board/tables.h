#pragma once
// The built-in tables, loaded again at the start of every game: the starting position, the
// computer's square order, the screen placement of squares and the corner-adjacent edge squares.

#include "board/board.h"

namespace flipdom {

// The 64 squares in the computer player's order of preference: corners first, the centre last.
// Among equally good moves the first one met in this order is chosen.
using SquareOrderTable = std::array<Square, 64>;

// Where square (row, column) is drawn: top-left pixel (originX + stepX * column,
// originY + stepY * row).
struct GeometryRow {
    int16_t originX = 0;
    int16_t stepX = 0;
    int16_t originY = 0;
    int16_t stepY = 0;
};

// An edge square next to a corner, with the unit step along the edge away from that corner.
struct CSquareEntry {
    Square square;
    int16_t rowStep = 0;
    int16_t colStep = 0;
    bool operator==(const CSquareEntry&) const = default;
};
using CSquareTable = std::array<CSquareEntry, 8>;

struct BuiltInTables {
    Board initialPosition;
    SquareOrderTable squareOrder;
    GeometryRow egaGeometry;
    GeometryRow cgaGeometry;
    CSquareTable cSquares;
};

// Reads the constant stream (board, square order, geometry) and derives the C-square table.
BuiltInTables loadBuiltInTables();

// The C-squares are entries 33-40 of the square order; a coordinate of 2 steps +1, of 7 steps -1.
CSquareTable deriveCSquareTable(const SquareOrderTable& order);

} // namespace flipdom
