#include "engine/fast/exact_search.h"

#include <algorithm>

#include "engine/fast/move_order.h"
#include "engine/fast/moves.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {
namespace {

constexpr uint64_t EscapeInterval = 4096; // moves between two escape checks

} // namespace

ExactSearch::ExactSearch(const Evaluator& evaluate, Bitboard candidates, TranspositionTable& table,
                         EngineHooks& hooks)
    : evaluate_(evaluate), candidates_(candidates), table_(table), hooks_(hooks) {}

Bitboard ExactSearch::movesOf(const SidePair& p) const {
    return legalMoves(p.own, p.other) & candidates_;
}

int ExactSearch::finishedValue(const SidePair& p) {
    int own = popCount(p.own), other = popCount(p.other);
    return own > other ? Won : own < other ? -Won : 0;
}

void ExactSearch::countMove() {
    if (++moveCount_ % EscapeInterval == 0) hooks_.checkEscape();
}

// A node one ply above the depth limit: its children are evaluated, not searched. Sorting
// them would cost as much as trying them, and such nodes are too many and too cheap to keep
// in the memory.
int ExactSearch::horizonValue(const SidePair& p, Bitboard moves, int beta) {
    int best = -AboveAll;
    for (; moves; moves &= moves - 1) { // takes the lowest set bit each time
        countMove();
        int v = -evaluate_(afterMove(p, lowestIndex(moves)));
        if (v > best) {
            best = v;
            if (best >= beta) break;
        }
    }
    return best;
}

int ExactSearch::value(const SidePair& p, int depth, int alpha, int beta) {
    if (depth == 0) return evaluate_(p);
    Bitboard moves = movesOf(p);
    if (!moves) {
        SidePair passed{p.other, p.own};
        if (!movesOf(passed)) return finishedValue(p);
        return -value(passed, depth, -beta, -alpha); // the same depth for the other side
    }
    if (depth == 1) return horizonValue(p, moves, beta);
    Bounds known = table_.probe(p, depth);
    if (known.lower >= beta || known.lower == known.upper) return known.lower;
    if (known.upper <= alpha) return known.upper;

    MoveList list = orderedMoves(p, moves, known.move, MiddleGameWeights);
    int best = -AboveAll, bestMove = -1;
    for (int i = 0; i < list.count(); ++i) {
        countMove();
        const OrderedMove& m = list.pick(i);
        int v = -value(m.child, depth - 1, -beta, -std::max(alpha, best));
        if (v > best) {
            best = v;
            bestMove = m.square;
            if (best >= beta) break;
        }
    }
    table_.store(p, depth, alpha, beta, best, bestMove);
    return best;
}

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
