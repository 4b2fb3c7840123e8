#pragma once
// The static evaluation on bit masks: the same value as the square-by-square evaluation for
// every position, side, empty count and set of weights.

#include <cstdint>

#include "engine/fast/bitboard.h"
#include "engine/fast/edge_rules.h"
#include "engine/types.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// The inputs that stay fixed through one search (the root's empty count, the weights and the
// laid-out C-square table), so that each evaluation only looks at the position.
class Evaluator {
  public:
    Evaluator(int emptyCount, const EvalWeights& weights, const CSquareTable& cSquares);

    // The value of p for p.own, the side to move, in -30000..30000.
    int operator()(const SidePair& p) const;

  private:
    int emptyCount_;
    EvalWeights weights_;
    EdgeLines edgeLines_;
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
