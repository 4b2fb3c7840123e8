#include "engine/fast/endgame_search.h"

#include <algorithm>

#include "engine/fast/move_order.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
namespace {

constexpr uint64_t EscapeInterval = 4096; // moves between two escape checks
constexpr int FewEmpties = 5; // up to here positions are too cheap to remember or to sort

constexpr std::array<Bitboard, 4> Quadrants{0x000000000f0f0f0fULL, 0x0f0f0f0f00000000ULL,
                                            0x00000000f0f0f0f0ULL, 0xf0f0f0f000000000ULL};

// The quadrants holding an odd number of empty squares: a move there often keeps the last
// move of the region, so they are tried first.
Bitboard oddQuadrants(Bitboard empty) {
    Bitboard odd = 0;
    for (Bitboard q : Quadrants)
        if (popCount(empty & q) & 1) odd |= q;
    return odd;
}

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
    int n = popCount(empty);
    if (n <= FewEmpties) return fewEmpties(p, empty, alpha, beta, false);
    Bitboard moves = movesOf(p);
    if (!moves) {
        SidePair passed{p.other, p.own};
        if (!movesOf(passed)) return discDifference(p);
        return -value(passed, -beta, -alpha);
    }
    return manyEmpties(p, moves, n, alpha, beta);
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

// Few squares left: they are tried straight from the empty squares (a move is legal when it
// flips something), odd quadrants first. `passed` tells that the other side just passed.
int EndgameSearch::fewEmpties(const SidePair& p, Bitboard empty, int alpha, int beta, bool passed) {
    if (!empty) return discDifference(p);
    if (!(empty & (empty - 1))) return lastSquare(p, lowestIndex(empty)); // one bit set
    int best = -AboveEveryDifference;
    Bitboard odd = popCount(empty) > 3 ? oddQuadrants(empty) : empty; // else order hardly matters
    for (Bitboard group : {empty & odd, empty & ~odd}) {
        for (; group; group &= group - 1) { // takes the lowest set bit each time
            int s = lowestIndex(group);
            Bitboard flips = flipsOf(s, p.own, p.other);
            if (!flips) continue;
            countMove();
            SidePair child{p.other & ~flips, p.own | flips | bitAt(s)};
            int v = -fewEmpties(child, empty & ~bitAt(s), -beta, -std::max(alpha, best), false);
            if (v > best) {
                best = v;
                if (best >= beta) return best;
            }
        }
    }
    if (best > -AboveEveryDifference) return best;
    if (passed) return discDifference(p); // neither side can move: the game is over
    return -fewEmpties({p.other, p.own}, empty, -beta, -alpha, true);
}

int EndgameSearch::manyEmpties(const SidePair& p, Bitboard moves, int empties, int alpha,
                               int beta) {
    Bounds known = table_.probe(p, empties);
    if (known.lower >= beta || known.lower == known.upper) return known.lower;
    if (known.upper <= alpha) return known.upper;
    MoveList list = orderedMoves(p, moves, known.move, EndgameWeights);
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
