#pragma once
// The fast endgame solver: the reference solver's move, value and passCode from exact final
// disc differences.

#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom::fast {

// The same request and result as the reference's solveEndgame; nodes counts the fast player's
// moves instead.
EngineResult solveEndgame(const EngineRequest& request, EngineHooks& hooks);

} // namespace flipdom::fast
