#include "tests/support/minimax.h"

#include <algorithm>

#include "board/legal.h"
#include "tests/support/positions.h"

namespace flipdom::test {
namespace {

int discDifference(const Board& board) {
    int sum = 0;
    for (Disc cell : board.cells) sum += signOf(cell);
    return sum;
}

// Minimax of the search: evaluation at depth 0 whatever the position, passes free of depth,
// finished games won, lost or drawn.
int searchValue(const Board& board, Side side, int depth, int emptyCount,
                const EvalWeights& weights) {
    if (depth == 0) return evaluatePosition(board, side, emptyCount, weights, tables().cSquares);
    const Side opponent = opponentOf(side);
    int best = -30001;
    for (Square s : tables().squareOrder) {
        if (!isLegalMove(board, s.row, s.col, side)) continue;
        best = std::max(
            best, -searchValue(played(board, s, side), opponent, depth - 1, emptyCount, weights));
    }
    if (best > -30001) return best;
    if (hasLegalMove(board, opponent))
        return -searchValue(board, opponent, depth, emptyCount, weights);
    const int difference = signOf(side) * discDifference(board);
    return difference > 0 ? 30000 : difference < 0 ? -30000 : 0;
}

// Exact final disc difference with best play by both sides.
int solveValue(const Board& board, Side side) {
    const Side opponent = opponentOf(side);
    int best = -100;
    for (Square s : tables().squareOrder)
        if (isLegalMove(board, s.row, s.col, side))
            best = std::max(best, -solveValue(played(board, s, side), opponent));
    if (best > -100) return best;
    if (hasLegalMove(board, opponent)) return -solveValue(board, opponent);
    return signOf(side) * discDifference(board);
}

// The root of either reference: the first move in square order with the best value.
template <typename ValueOf> Answer rootAnswer(const Board& board, Side side, ValueOf valueOf) {
    const Side opponent = opponentOf(side);
    Answer answer;
    bool found = false;
    for (Square s : tables().squareOrder) {
        if (!isLegalMove(board, s.row, s.col, side)) continue;
        const Board next = played(board, s, side);
        const int value = -valueOf(next, opponent);
        if (found && value <= answer.value) continue;
        found = true;
        answer = {s, value,
                  hasLegalMove(next, opponent) ? PassCode::None : PassCode::HumanMustPass};
    }
    if (!found && !hasLegalMove(board, opponent)) answer.passCode = PassCode::NeitherSideCanMove;
    return answer;
}

} // namespace

Answer referenceSearch(const Board& board, Side side, int depth, const EvalWeights& weights) {
    const int emptyCount = emptiesOf(board).count;
    Answer answer = rootAnswer(board, side, [&](const Board& next, Side opponent) {
        return searchValue(next, opponent, depth - 1, emptyCount, weights);
    });
    if (answer.move.isNone()) answer.value = -30000;
    return answer;
}

Answer referenceSolve(const Board& board, Side side) {
    Answer answer = rootAnswer(board, side, solveValue);
    if (answer.move.isNone()) answer.value = solveValue(board, side);
    return answer;
}

} // namespace flipdom::test
