#pragma once
// The exact endgame solver: every continuation played out to the end of the game.

#include <cstdint>

#include "engine/hooks.h"

namespace flipdom {

struct SolveReport {
    int16_t value = 0;  // final disc difference for sideToMove with best play by both sides
    uint64_t nodes = 0; // legal solver moves made
};

// 1 <= empties.count <= 15 (the capacity of the solver's frames; outside it nothing is
// written). Writes moveRow, moveCol and passCode as the search does; with one empty square
// that the side to move can fill, passCode keeps its value.
SolveReport solveEndgame(int displayMode, int16_t& passCode, const Board& board, int16_t sideToMove,
                         int16_t& moveRow, int16_t& moveCol, const EmptySquares& empties,
                         int searchDepth, int showThoughts, EngineHooks& hooks);

} // namespace flipdom
