#include "engine/fast/endgame_search.h"

#include <algorithm>

#include "engine/fast/move_order.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
namespace {

constexpr uint64_t EscapeInterval = 4096; // moves between two escape checks
constexpr int FewEmpties = 6; // up to here positions are too cheap to remember or to sort

} // namespace

EndgameSearch::EndgameSearch(Bitboard candidates, TranspositionTable& table, EngineHooks& hooks)
    : candidates_(candidates), table_(table), hooks_(hooks) {}

Bitboard EndgameSearch::movesOf(const SidePair& p) const {
    return legalMoves(p.own, p.other) & candidates_;
}

void EndgameSearch::countMove() {
    if (++moveCount_ % EscapeInterval == 0) hooks_.checkEscape();
}

int EndgameSearch::value(const SidePair& p, int alpha, int beta) {
    Bitboard empty = emptyOf(p) & candidates_;
    if (!empty) return discDifference(p);
    if (!(empty & (empty - 1))) return lastSquare(p, lowestIndex(empty)); // one bit set
    Bitboard moves = movesOf(p);
    if (!moves) {
        SidePair passed{p.other, p.own};
        if (!movesOf(passed)) return discDifference(p);
        return -value(passed, -beta, -alpha);
    }
    int n = popCount(empty);
    return n <= FewEmpties ? fewEmpties(p, moves, alpha, beta)
                           : manyEmpties(p, moves, n, alpha, beta);
}

// The one empty square, taken by the side to move if it can, else by the other side; the
// difference changes by the flipped discs twice plus the new disc.
int EndgameSearch::lastSquare(const SidePair& p, int s) {
    int diff = discDifference(p);
    if (Bitboard flips = flipsOf(s, p.own, p.other)) {
        countMove();
        return diff + 2 * popCount(flips) + 1;
    }
    if (Bitboard flips = flipsOf(s, p.other, p.own)) {
        countMove();
        return diff - 2 * popCount(flips) - 1;
    }
    return diff;
}

int EndgameSearch::fewEmpties(const SidePair& p, Bitboard moves, int alpha, int beta) {
    int best = -AboveEveryDifference;
    for (; moves; moves &= moves - 1) { // takes the lowest set bit each time
        countMove();
        int v = -value(afterMove(p, lowestIndex(moves)), -beta, -std::max(alpha, best));
        if (v > best) {
            best = v;
            if (best >= beta) break;
        }
    }
    return best;
}

int EndgameSearch::manyEmpties(const SidePair& p, Bitboard moves, int empties, int alpha,
                               int beta) {
    Bounds known = table_.probe(p, empties);
    if (known.lower >= beta || known.lower == known.upper) return known.lower;
    if (known.upper <= alpha) return known.upper;
    MoveList list = orderedMoves(p, moves, known.move);
    int best = -AboveEveryDifference, bestMove = -1;
    for (int i = 0; i < list.count; ++i) {
        countMove();
        int v = -value(list.moves[i].child, -beta, -std::max(alpha, best));
        if (v > best) {
            best = v;
            bestMove = list.moves[i].square;
            if (best >= beta) break;
        }
    }
    table_.store(p, empties, alpha, beta, best, bestMove);
    return best;
}

} // namespace flipdom::fast
