#pragma once
// The middle-game search: fixed-depth negamax over the empty squares in square order, with
// the one-level cut-off.

#include <cstdint>

#include "engine/evaluate.h"
#include "engine/hooks.h"

namespace flipdom {

struct SearchReport {
    int16_t value = -30000; // levelBest of the top level
    PrincipalLine line{};   // principalLine of the top level
    uint64_t nodes = 0;     // legal moves made inside the tree
};

// Writes moveRow, moveCol (left unchanged when the side has no legal move) and passCode
// (0 normal, 1 the opponent must pass after the chosen move, 2 neither side can move).
// searchDepth is 2..60 (the frames hold 61 levels); outside it nothing is written. The escape
// check may throw out of the search, which then leaves the outputs as they stood.
SearchReport searchMove(int displayMode, int16_t& passCode, const Board& board, int16_t sideToMove,
                        int16_t& moveRow, int16_t& moveCol, const EmptySquares& empties,
                        const CSquareTable& cSquares, int searchDepth, const EvalWeights& weights,
                        int showThoughts, EngineHooks& hooks);

} // namespace flipdom
