#pragma once
// The edge rules of the evaluation: for each C-square, a score for the edge from its empty
// corner to the far corner, by who holds the C-square and whether it can be flipped.
//
// Most of each rule reads only the eight squares of its edge line, so those parts are worked
// out once for every way the line can be filled and looked up; the few parts that look off
// the edge (the far X-square, the square beside it, a walk into the board, whether a disc can
// be flipped) are checked on the board when the table says they count.

#include <array>
#include <cstdint>

#include "board/tables.h"
#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// One C-square entry laid out as bit indices: its edge from the corner K through P0 (the
// C-square) to P6 (the far corner), the far corner's X-square, the square beside that X-square
// towards P0, and the direction pointing into the board, along which the X-square is walked.
struct EdgeLine {
    std::array<uint8_t, 8> squares{}; // K, P0, P1, ..., P6
    uint8_t farXSquare = 0;
    uint8_t innerSquare = 0;
    uint8_t inward = 0;    // index into Directions
    uint8_t edge = 0;      // which edge holds the line: row 1, row 8, column 1 or column 8
    bool reversed = false; // K at the high end of the row or column
};
// The eight entries, sorted by their C-squares (all different), and those squares.
struct EdgeLines {
    std::array<EdgeLine, 8> entries;
    Bitboard cSquares = 0;
};

// Lays out the entries of the C-square table (each one a C-square with its step away from its
// corner).
EdgeLines edgeLinesOf(const CSquareTable& cSquares);

// The discs of both sides and which of them the other side could flip.
struct DiscView {
    Bitboard s = 0;        // the side to move
    Bitboard o = 0;        // the other side
    Bitboard sExposed = 0; // s discs on some flipping line of an o move
    Bitboard oExposed = 0; // o discs on some flipping line of an s move
};

// The edge term: the sum of the rules over all eight entries.
int edgeTerm(const EdgeLines& lines, const DiscView& v);

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
