#pragma once
// The computer player as the three things it answers. There are two: the reference, a
// straightforward reading of the rules kept as the oracle (engine/reference_player.h), and the
// fast player (engine/fast/player.h), which gives exactly the same answers. The game and the
// tool use the fast one; the tests hold it to the reference. A player may keep memory between
// calls (the fast player's transposition table), so the caller holds it and asks it in turn.

#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom {

class Player {
  public:
    virtual ~Player() = default;
    // The static evaluation of `position` for `side`, the side to move there; emptyCount is
    // that of the real game position the search started from.
    virtual int16_t evaluate(const Board& position, Side side, int emptyCount,
                             const EvalWeights& weights, const CSquareTable& cSquares) const = 0;
    // The middle-game search and the exact endgame solver.
    virtual EngineResult search(const EngineRequest& request, EngineHooks& hooks) = 0;
    virtual EngineResult solve(const EngineRequest& request, EngineHooks& hooks) = 0;
};

} // namespace flipdom
