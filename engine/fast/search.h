#pragma once
// The fast middle-game search: the reference search's answer (move, value, passCode, the
// whole principal line and every new best top-level move it reports) from exact values found by
// alpha-beta with a transposition memory.

#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom::fast {

// The same request and result as the reference's searchMove; nodes counts the fast player's
// moves instead.
EngineResult searchMove(const EngineRequest& request, EngineHooks& hooks);

} // namespace flipdom::fast
