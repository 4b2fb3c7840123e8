#pragma once
// The exact endgame solver: every continuation played out to the end of the game.

#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom {

// The move for request.side and the final disc difference with best play by both sides, for
// 1 to 15 empty squares (the capacity of the solver's frames; outside it nothing is solved).
// passCode as the search gives it; with one empty square left the request's passCode is kept,
// unless neither side can fill it. When the side must pass, the opponent's moves are solved
// all the same and the move is none.
EngineResult solveEndgame(const EngineRequest& request, EngineHooks& hooks);

} // namespace flipdom
