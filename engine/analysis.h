#pragma once
// The scans the evaluation makes of one position before it scores it: for each side the
// legal moves, which discs could be flipped, and the counts built from them. Shared by the
// evaluation proper and its edge rules.

#include <array>
#include <cassert>
#include <cstdint>

#include "board/tables.h"

namespace flipdom {

// Per-side tables and counts of one evaluated position. Tables are indexed by sideIndex and
// by the square's cell index (row - 1) * 8 + (column - 1), as in Board.
struct PositionAnalysis {
    // For a disc of that side: the number of (legal move of the other side, direction) pairs
    // that would flip it. Only whether it is zero matters.
    std::array<std::array<int16_t, 64>, 2> flipExposure{};
    // 1 when the empty square is a legal move for that side.
    std::array<std::array<int16_t, 64>, 2> legalMoveMap{};
    std::array<int, 2> discCount{};
    std::array<int, 2> safeDiscs{};
    std::array<int, 2> mobility{}; // legal moves, not counting the four X-squares
    std::array<int, 2> frontierScore{};
};

inline int sideIndex(Side side) {
    return side == Side::White ? 1 : 0;
}
inline int sideIndex(Disc disc) {
    return sideIndex(sideOfDisc(disc));
}
inline int cellIndex(int row, int col) {
    assert(onBoard(row, col));
    return (row - 1) * 8 + (col - 1);
}

// The sum of the edge rules over the eight C-squares, from the point of view of `side`.
int edgeTerm(const Board& position, Side side, const PositionAnalysis& analysis,
             const CSquareTable& cSquares);

} // namespace flipdom
