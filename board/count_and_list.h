#pragma once
// The count at the top of every turn: discs of each colour, and the empty squares listed in
// square order, which is the candidate list of the search and the endgame solver.

#include "board/tables.h"

namespace flipdom {

// Parallel row and column lists; entries 1..count are used, entry 0 never.
struct EmptySquares {
    std::array<int16_t, 65> row{};
    std::array<int16_t, 65> col{};
    int16_t count = 0;
};

struct DiscCounts {
    int16_t white = 0;
    int16_t black = 0;

    int discsOf(Side side) const { return side == Side::White ? white : black; }
};

DiscCounts countAndList(const Board& board, const SquareOrderTable& order, EmptySquares& empties);

} // namespace flipdom
