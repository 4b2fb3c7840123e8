#pragma once
// Counting the leaves of the game tree on bit masks, to check the move rules against known
// totals and to measure move generation: the same count as flipdom::perft.

#include <cstdint>

#include "board/board.h"

namespace flipdom::fast {

// The number of positions `depth` plies after `board` with `side` to move. A pass (no legal
// move while the opponent has one) is a ply that leaves the board unchanged; a game that ends
// before `depth` counts as one leaf.
uint64_t perft(const Board& board, Side side, int depth);

} // namespace flipdom::fast
