#include "engine/fast/exact_search.h"

#include <algorithm>

#include "engine/fast/move_order.h"
#include "engine/fast/moves.h"
#include "engine/fast/null_window.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
ExactSearch::ExactSearch(const Evaluator& evaluate, Bitboard candidates, TranspositionTable& table,
                         EngineHooks& hooks)
    : evaluate_(evaluate), candidates_(candidates), table_(table), escape_(hooks) {}

Bitboard ExactSearch::movesOf(const SidePair& p) const {
    return legalMoves(p.own, p.other) & candidates_;
}

int ExactSearch::finishedValue(const SidePair& p) {
    int own = popCount(p.own), other = popCount(p.other);
    return own > other ? Won : own < other ? -Won : 0;
}

// A node one ply above the depth limit: its children are evaluated, not searched. Sorting
// them would cost as much as trying them, and such nodes are too many and too cheap to keep
// in the memory; they go by their squares.
int ExactSearch::horizonValue(const SidePair& p, Bitboard moves, int beta) {
    int best = -AboveAll;
    for (Bitboard group : bySquareClass(moves)) {
        for (; group; group &= group - 1) { // takes the lowest set bit each time
            escape_.countQuietly();         // the check follows in the caller
            int v = -evaluate_(afterMove(p, lowestIndex(group)));
            if (v > best) {
                best = v;
                if (best >= beta) return best;
            }
        }
    }
    return best;
}

// A node two plies above the depth limit: its children are horizon nodes, whose own children
// are only evaluated. Finding each child's replies just to sort them costs more than it saves,
// so the remembered best move goes first and the others by their squares.
int ExactSearch::aboveHorizon(const SidePair& p, Bitboard moves, int first, int alpha, int beta) {
    int best = -AboveAll, bestMove = -1;
    const Bitboard firstMove = first >= 0 ? moves & bitAt(first) : 0;
    const auto classes = bySquareClass(moves & ~firstMove);
    for (Bitboard group : {firstMove, classes[0], classes[1], classes[2]}) {
        for (; group && best < beta; group &= group - 1) {
            const int s = lowestIndex(group);
            countMove();
            const int v = -value(afterMove(p, s), 1, -beta, -std::max(alpha, best));
            if (v > best) {
                best = v;
                bestMove = s;
            }
        }
    }
    table_.store(p, 2, alpha, beta, best, bestMove);
    return best;
}

int ExactSearch::exactValue(const SidePair& p, int depth, int beta, int guess) {
    return valueByTests(-AboveAll, beta, guess, [&](int t) { return value(p, depth, t - 1, t); });
}

int ExactSearch::value(const SidePair& p, int depth, int alpha, int beta) {
    if (depth == 0) return evaluate_(p);
    return valueWith(p, movesOf(p), depth, alpha, beta);
}

// A node at least one ply above the depth limit, whose side to move has `moves`.
int ExactSearch::valueWith(const SidePair& p, Bitboard moves, int depth, int alpha, int beta) {
    if (!moves) {
        SidePair passed{p.other, p.own};
        Bitboard replies = movesOf(passed);
        if (!replies) return finishedValue(p);
        return -valueWith(passed, replies, depth, -beta,
                          -alpha); // the same depth for the other side
    }
    if (depth == 1) {
        const int v = horizonValue(p, moves, beta);
        escape_.checkIfDue(); // the horizon nodes only count (escape_count.h)
        return v;
    }
    Bounds known = table_.probe(p, depth);
    if (known.lower >= beta || known.lower == known.upper) return known.lower;
    if (known.upper <= alpha) return known.upper;

    if (depth == 2) return aboveHorizon(p, moves, known.move, alpha, beta);
    MoveList list = orderedMoves(p, moves, known.move, MiddleGameWeights);
    int best = -AboveAll, bestMove = -1;
    for (int i = 0; i < list.count(); ++i) {
        countMove();
        const OrderedMove& m = list.pick(i);
        int v =
            -valueWith(m.child, m.replies & candidates_, depth - 1, -beta, -std::max(alpha, best));
        if (v > best) {
            best = v;
            bestMove = m.square;
            if (best >= beta) break;
        }
    }
    table_.store(p, depth, alpha, beta, best, bestMove);
    return best;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
