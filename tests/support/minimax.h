#pragma once
// Plain minimax references, without pruning, that the search and the solver of either player
// must agree with.

#include "engine/evaluate.h"
#include "engine/types.h"

namespace flipdom::test {

// What the search or the solver should answer. The move is the first best one in square order,
// NoSquare when the side has none; passCode says whether the opponent has no move after it
// (HumanMustPass) or neither side can move.
struct Answer {
    Square move;
    int value = 0;
    PassCode passCode = PassCode::None;
};

// The search: the evaluation at the depth's end whatever the position, passes free of depth,
// finished games worth 30000 won and -30000 lost.
Answer referenceSearch(const Board& board, Side side, int depth, const EvalWeights& weights);

// The solver: the exact final disc difference with best play by both sides.
Answer referenceSolve(const Board& board, Side side);

} // namespace flipdom::test
