#pragma once
// The middle-game search: fixed-depth negamax over the empty squares in square order, with
// the one-level cut-off.

#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom {

// The move for request.side (none when it has no legal move), its value, the principal line
// and passCode (None, HumanMustPass when the opponent cannot answer the move, or
// NeitherSideCanMove). A searchDepth outside 2..60 (the frames hold 61 levels) searches
// nothing and keeps the request's passCode. The escape check may throw out of the search.
EngineResult searchMove(const EngineRequest& request, EngineHooks& hooks);

} // namespace flipdom
