#pragma once
// The fast endgame solver: the reference solver's move, value and passCode from exact final
// disc differences.

#include "engine/solve.h"

namespace flipdom::fast {

// The same arguments and results as flipdom::solveEndgame; nodes counts the fast player's
// moves instead.
SolveReport solveEndgame(int displayMode, int16_t& passCode, const Board& board, int16_t sideToMove,
                         int16_t& moveRow, int16_t& moveCol, const EmptySquares& empties,
                         int searchDepth, int showThoughts, EngineHooks& hooks);

} // namespace flipdom::fast
