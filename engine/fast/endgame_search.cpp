#include "engine/fast/endgame_search.h"

#include <algorithm>

#include "engine/fast/last_flips.h"
#include "engine/fast/move_order.h"
#include "engine/fast/moves.h"
#include "engine/fast/parity.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

constexpr int SortedEmpties = 6; // from here on moves are sorted by the replies they leave
constexpr int MemoryEmpties = 8; // from here on positions are remembered
constexpr int EtcEmpties = 10;   // from here on the memory is asked about every child first
constexpr int Lowest = -AboveEveryDifference;

// The lowest square of a set, and the set without it.
int takeLowest(Bitboard& squares) {
    const int s = lowestIndex(squares);
    squares &= squares - 1;
    return s;
}

} // namespace

EndgameSearch::EndgameSearch(Bitboard candidates, TranspositionTable& table, EngineHooks& hooks)
    : candidates_(candidates), table_(table), escape_(hooks) {}

Bitboard EndgameSearch::movesOf(const SidePair& p) const {
    return legalMoves(p.own, p.other) & candidates_;
}

// The escape check (escape_count.h) comes at the nodes with more than five empty squares, and
// on the return to the caller: the routines for the last five squares only count.
int EndgameSearch::value(const SidePair& p, int alpha, int beta) {
    const int v = below(p, emptyOf(p) & candidates_, alpha, beta);
    escape_.checkIfDue();
    return v;
}

// The value of a position whose empty candidate squares are `empty`, by the routine for
// their number.
int EndgameSearch::below(const SidePair& p, Bitboard empty, int alpha, int beta) {
    switch (popCount(empty)) {
    case 0: return discDifference(p);
    case 1: return lastSquare(p, lowestIndex(empty));
    case 2: {
        Bitboard rest = empty;
        const int a = takeLowest(rest);
        return twoLeft(p, a, lowestIndex(rest), alpha, beta);
    }
    case 3: return threeLeft(p, empty, alpha, beta, false);
    case 4: return fourLeft(p, empty, alpha, beta, false);
    case 5: return byParity(p, empty, alpha, beta, false);
    default: return sorted(p, empty, movesOf(p), alpha, beta);
    }
}

// A position with SortedEmpties or more empty squares, whose side to move has `moves`.
int EndgameSearch::sorted(const SidePair& p, Bitboard empty, Bitboard moves, int alpha, int beta) {
    if (!moves) return passed(p, empty, alpha, beta);
    const int n = popCount(empty);
    if (n >= MemoryEmpties) return withMemory(p, empty, moves, n, alpha, beta);
    return sortedNoMemory(p, empty, moves, alpha, beta);
}

// The value of the position after a sorted move, whose replies are already known.
int EndgameSearch::after(const OrderedMove& m, Bitboard empty, int alpha, int beta) {
    const Bitboard rest = empty & ~bitAt(m.square);
    if (popCount(rest) < SortedEmpties) return below(m.child, rest, alpha, beta);
    return sorted(m.child, rest, m.replies & candidates_, alpha, beta);
}

// p.own has no move: the other side moves on, or the game is over.
int EndgameSearch::passed(const SidePair& p, Bitboard empty, int alpha, int beta) {
    const SidePair other{p.other, p.own};
    if (!movesOf(other)) return discDifference(p);
    return -below(other, empty, -beta, -alpha);
}

// The one empty square s, taken by the side to move if it can, else by the other side; the
// difference changes by the flipped discs twice plus the new disc. With every other square
// taken the flips are only counted.
[[gnu::always_inline]] inline int EndgameSearch::lastSquare(const SidePair& p, int s) {
    const int diff = discDifference(p);
    if ((p.own | p.other | bitAt(s)) == ~Bitboard{0}) {
        if (int n = lastMoveFlips(s, p.own)) {
            countLeafMove();
            return diff + 2 * n + 1;
        }
        if (int n = lastMoveFlips(s, p.other)) {
            countLeafMove();
            return diff - 2 * n - 1;
        }
        return diff;
    }
    // Empty squares outside the candidates are left: the flips are found on the board.
    if (Bitboard flips = flipsOf(s, p.own, p.other)) {
        countLeafMove();
        return diff + 2 * popCount(flips) + 1;
    }
    if (Bitboard flips = flipsOf(s, p.other, p.own)) {
        countLeafMove();
        return diff - 2 * popCount(flips) - 1;
    }
    return diff;
}

// Two empty squares a and b: each move leaves the other square last. When the side to move
// has neither, the other side chooses (the lower value for p.own wins), or the game is over.
[[gnu::always_inline]] inline int EndgameSearch::twoLeft(const SidePair& p, int a, int b, int alpha,
                                                         int beta) {
    int best = Lowest;
    const Bitboard fa = flipsOf(a, p.own, p.other), fb = flipsOf(b, p.own, p.other);
    if (fa) {
        countLeafMove();
        best = -lastSquare(played(p, a, fa), b);
        if (best >= beta) return best;
    }
    if (fb) {
        countLeafMove();
        best = std::max(best, -lastSquare(played(p, b, fb), a));
    }
    if (best > Lowest) return best;
    const SidePair other{p.other, p.own};
    int worst = AboveEveryDifference; // for p.own, after the other side's move
    if (Bitboard flips = flipsOf(a, p.other, p.own)) {
        countLeafMove();
        worst = lastSquare(played(other, a, flips), b);
        if (worst <= alpha) return worst;
    }
    if (Bitboard flips = flipsOf(b, p.other, p.own)) {
        countLeafMove();
        worst = std::min(worst, lastSquare(played(other, b, flips), a));
    }
    return worst < AboveEveryDifference ? worst : discDifference(p);
}

// Three empty squares, the one alone in its quadrant first.
int EndgameSearch::threeLeft(const SidePair& p, Bitboard empty, int alpha, int beta,
                             bool afterPass) {
    const Bitboard odd = oddQuadrants(empty);
    std::array<int, 3> order;
    int k = 0;
    for (Bitboard group : {empty & odd, empty & ~odd})
        while (group) order[k++] = takeLowest(group);
    // The three moves' flips at once: they do not depend on each other.
    const std::array<Bitboard, 3> flips{flipsOf(order[0], p.own, p.other),
                                        flipsOf(order[1], p.own, p.other),
                                        flipsOf(order[2], p.own, p.other)};
    int best = Lowest;
    for (int i = 0; i < 3; ++i) {
        if (!flips[i]) continue;
        countLeafMove();
        const int a = order[i == 0 ? 1 : 0], b = order[i == 2 ? 1 : 2];
        const int v = -twoLeft(played(p, order[i], flips[i]), a, b, -beta, -std::max(alpha, best));
        if (v > best) {
            best = v;
            if (best >= beta) return best;
        }
    }
    if (best > Lowest) return best;
    if (afterPass) return discDifference(p); // neither side can move: the game is over
    return -threeLeft({p.other, p.own}, empty, -beta, -alpha, true);
}

// Four empty squares, those of odd quadrants first.
int EndgameSearch::fourLeft(const SidePair& p, Bitboard empty, int alpha, int beta,
                            bool afterPass) {
    const Bitboard odd = oddQuadrants(empty);
    int best = Lowest;
    for (Bitboard group : {empty & odd, empty & ~odd}) {
        while (group) {
            const int s = takeLowest(group);
            const Bitboard flips = flipsOf(s, p.own, p.other);
            if (!flips) continue;
            countLeafMove();
            const int v = -threeLeft(played(p, s, flips), empty & ~bitAt(s), -beta,
                                     -std::max(alpha, best), false);
            if (v > best) {
                best = v;
                if (best >= beta) return best;
            }
        }
    }
    if (best > Lowest) return best;
    if (afterPass) return discDifference(p);
    return -fourLeft({p.other, p.own}, empty, -beta, -alpha, true);
}

// Five empty squares: the legal moves in odd quadrants first, nothing remembered.
int EndgameSearch::byParity(const SidePair& p, Bitboard empty, int alpha, int beta,
                            bool afterPass) {
    const Bitboard moves = movesOf(p);
    if (!moves) {
        if (afterPass) return discDifference(p); // neither side can move: the game is over
        return -byParity({p.other, p.own}, empty, -beta, -alpha, true);
    }
    const Bitboard odd = oddQuadrants(empty);
    int best = Lowest;
    for (Bitboard group : {moves & odd, moves & ~odd}) {
        while (group) {
            const int s = takeLowest(group);
            countLeafMove();
            const int v =
                -fourLeft(afterMove(p, s), empty & ~bitAt(s), -beta, -std::max(alpha, best), false);
            if (v > best) {
                best = v;
                if (best >= beta) return best;
            }
        }
    }
    return best;
}

// Moves sorted by the replies they leave, nothing remembered.
int EndgameSearch::sortedNoMemory(const SidePair& p, Bitboard empty, Bitboard moves, int alpha,
                                  int beta) {
    MoveList list = orderedMoves(p, moves, -1, EndgameWeights, oddQuadrants(empty));
    int best = Lowest;
    for (int i = 0; i < list.count(); ++i) {
        const OrderedMove& m = list.pick(i);
        countMove();
        const int v = -after(m, empty, -beta, -std::max(alpha, best));
        if (v > best) {
            best = v;
            if (best >= beta) return best;
        }
    }
    return best;
}

// Many empty squares: the memory first, then whether a move leads to a position known to be
// good enough, then the moves sorted by the replies they leave.
int EndgameSearch::withMemory(const SidePair& p, Bitboard empty, Bitboard moves, int empties,
                              int alpha, int beta) {
    const Bounds known = table_.probe(p, empties);
    if (known.lower >= beta || known.lower == known.upper) return known.lower;
    if (known.upper <= alpha) return known.upper;
    const int lo = std::max(alpha, known.lower), hi = std::min(beta, known.upper);
    MoveList list = orderedMoves(p, moves, known.move, EndgameWeights, oddQuadrants(empty));
    if (empties >= EtcEmpties) {
        for (int i = 0; i < list.count(); ++i) {
            const OrderedMove& m = list.pick(i);
            const Bounds child = table_.probe(m.child, empties - 1);
            if (-child.upper >= hi) {
                table_.store(p, empties, lo, hi, -child.upper, m.square);
                return -child.upper;
            }
        }
    }
    int best = Lowest, bestMove = -1;
    for (int i = 0; i < list.count(); ++i) {
        const OrderedMove& m = list.pick(i);
        countMove();
        const int v = -after(m, empty, -hi, -std::max(lo, best));
        if (v > best) {
            best = v;
            bestMove = m.square;
            if (best >= hi) break;
        }
    }
    table_.store(p, empties, lo, hi, best, bestMove);
    return best;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
