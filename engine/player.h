#pragma once
// The computer player as the three functions that answer for it. There are two: the reference,
// a straightforward reading of the rules kept as the oracle (engine/reference_player.h), and
// the fast player (engine/fast/player.h), which gives exactly the same answers. The game and
// the tool use the fast one; the tests hold it to the reference.

#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom {

struct Player {
    // The static evaluation of `position` for `side`, the side to move there; emptyCount is
    // that of the real game position the search started from.
    int16_t (*evaluate)(const Board& position, Side side, int emptyCount,
                        const EvalWeights& weights, const CSquareTable& cSquares);
    // The middle-game search and the exact endgame solver.
    EngineResult (*search)(const EngineRequest& request, EngineHooks& hooks);
    EngineResult (*solve)(const EngineRequest& request, EngineHooks& hooks);
};

} // namespace flipdom
