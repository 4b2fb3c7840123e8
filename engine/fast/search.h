#pragma once
// The fast middle-game search: the reference search's answer (move, value, passCode, the
// whole principal line and every drawing of the thoughts box) from exact values found by
// alpha-beta with a transposition memory.

#include "engine/search.h"

namespace flipdom::fast {

// The same arguments and results as flipdom::searchMove; nodes counts the fast player's
// moves instead.
SearchReport searchMove(int displayMode, int16_t& passCode, const Board& board, int16_t sideToMove,
                        int16_t& moveRow, int16_t& moveCol, const EmptySquares& empties,
                        const CSquareTable& cSquares, int searchDepth, const EvalWeights& weights,
                        int showThoughts, EngineHooks& hooks);

} // namespace flipdom::fast
