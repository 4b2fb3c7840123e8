#pragma once
// The reference player, the oracle the fast player is held to: its functions, with no memory.

#include "engine/evaluate.h"
#include "engine/player.h"
#include "engine/search.h"
#include "engine/solve.h"

namespace flipdom {

class ReferencePlayer : public Player {
  public:
    int16_t evaluate(const Board& position, Side side, int emptyCount, const EvalWeights& weights,
                     const CSquareTable& cSquares) const override {
        return evaluatePosition(position, side, emptyCount, weights, cSquares);
    }
    EngineResult search(const EngineRequest& request, EngineHooks& hooks) override {
        return searchMove(request, hooks);
    }
    EngineResult solve(const EngineRequest& request, EngineHooks& hooks) override {
        return solveEndgame(request, hooks);
    }
};

} // namespace flipdom
