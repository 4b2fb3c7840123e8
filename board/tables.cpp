#include "board/tables.h"

#include <cstddef>

namespace flipdom {
namespace {

// The constants as one stream of 200 values: the starting board row by row (64), the square
// order as (row, column) pairs (128), and the geometry as (EGA, CGA) pairs for originX, stepX,
// originY, stepY (8).
constexpr std::array<int16_t, 200> TableStream{
    // starting position: White on (4,4) and (5,5), Black on (4,5) and (5,4)
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 1, -1, 0, 0, 0, //
    0, 0, 0, -1, 1, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    // corners; squares two from a corner and the corners of the central block
    1, 1, 1, 8, 8, 1, 8, 8, 1, 3, 3, 1, 1, 6, 6, 1, //
    8, 3, 3, 8, 8, 6, 6, 8, 3, 3, 3, 6, 6, 3, 6, 6, //
    // middle edge squares; the ring around the centre
    1, 4, 4, 1, 1, 5, 5, 1, 8, 4, 4, 8, 8, 5, 5, 8, //
    3, 4, 3, 5, 5, 3, 4, 3, 6, 4, 6, 5, 5, 6, 4, 6, //
    // edge squares next to a corner; the rest of the second ring
    1, 2, 1, 7, 7, 1, 2, 1, 8, 2, 8, 7, 7, 8, 2, 8, //
    2, 4, 2, 5, 5, 2, 4, 2, 7, 4, 7, 5, 5, 7, 4, 7, //
    2, 3, 2, 6, 6, 2, 3, 2, 7, 3, 7, 6, 6, 7, 3, 7, //
    // diagonal neighbours of the corners; the four centre squares
    2, 2, 7, 2, 2, 7, 7, 7, 4, 5, 5, 4, 4, 4, 5, 5, //
    // geometry: originX, stepX, originY, stepY as (EGA, CGA)
    80, 80, 46, 46, -15, -15, 35, 20};

int16_t stepFor(int16_t coordinate) {
    if (coordinate == 2) return 1;
    if (coordinate == 7) return -1;
    return 0;
}

} // namespace

CSquareTable deriveCSquareTable(const SquareOrderTable& order) {
    CSquareTable table{};
    for (int i = 0; i < 8; ++i) {
        Square s = order[32 + i];
        table[i] = {s, stepFor(s.row), stepFor(s.col)};
    }
    return table;
}

BuiltInTables loadBuiltInTables() {
    BuiltInTables t{};
    std::size_t next = 0;
    for (Disc& cell : t.initialPosition.cells) cell = discOfNumber(TableStream[next++]);
    for (Square& s : t.squareOrder) {
        s.row = TableStream[next++];
        s.col = TableStream[next++];
    }
    GeometryRow* rows[2] = {&t.egaGeometry, &t.cgaGeometry};
    for (int16_t GeometryRow::*field :
         {&GeometryRow::originX, &GeometryRow::stepX, &GeometryRow::originY, &GeometryRow::stepY})
        for (GeometryRow* row : rows) row->*field = TableStream[next++];
    t.cSquares = deriveCSquareTable(t.squareOrder);
    return t;
}

} // namespace flipdom
