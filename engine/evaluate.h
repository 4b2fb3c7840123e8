#pragma once
// The static evaluation at the horizon of the search.

#include <cstdint>

#include "board/tables.h"
#include "engine/types.h"

namespace flipdom {

// The seven terms of one position, each from the point of view of the side to move. When a
// side is down to one disc or none, wipeOut is -25000 (the side to move) or +25000 (the other
// side, which wins when both hold) and the terms are not computed (they stay 0).
struct EvaluationTerms {
    int wipeOut = 0;
    int discTerm = 0;
    int safetyTerm = 0;
    int mobilityTerm = 0;
    int cornerTerm = 0;
    int edgeTerm = 0;
    int frontierTerm = 0;
    int parityTerm = 0;
};

// The terms of `position` for `toMove`, the side to move there. emptyCount (at least 1) is that
// of the real game position the search started from, not of `position`.
EvaluationTerms evaluationTerms(const Board& position, Side toMove, int emptyCount,
                                const CSquareTable& cSquares);

// The weighted sum of the terms, clamped to -30000..30000. With w1 = 1 every group has unit
// weight, whatever w2..w5 hold.
int16_t combineTerms(const EvaluationTerms& terms, const EvalWeights& weights);

// The value of `position` for `side`, the side to move there, in -30000..30000.
// emptyCount is that of the real game position the search started from.
int16_t evaluatePosition(const Board& position, Side side, int emptyCount,
                         const EvalWeights& weights, const CSquareTable& cSquares);

} // namespace flipdom
