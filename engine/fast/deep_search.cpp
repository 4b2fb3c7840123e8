#include "engine/fast/deep_search.h"

#include <algorithm>
#include <array>
#include <vector>

#include <sched.h>

#include "engine/fast/last_flips.h"
#include "engine/fast/moves.h"
#include "engine/fast/parity.h"
#include "engine/fast/square_cost.h"
#include "engine/fast/stability.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

constexpr uint64_t StopInterval = 4096; // moves between two looks at the stop flag
constexpr int ParityEmpties = 5;        // up to here moves go by quadrant parity, unsorted
constexpr int TableEmpties = 10;        // from here on positions are remembered
constexpr int EtcEmpties = 12;          // from here on the table is asked about every child first
constexpr int SplitEmpties = 12;        // from here on a null-window node shares its moves
constexpr uint64_t CutInterval = 256;   // moves between two looks at the split points above
static_assert(SplitEmpties >= EtcEmpties, "a split point's moves are sorted by the ETC pass");
constexpr int NarrowEmpties = 14; // from here on an estimate follows one move a node
constexpr int RankWeight = 4096;  // a point of a root move's estimate, beyond every cost
constexpr int Lowest = -DeepInfinite;

// The lowest alpha at which the opponent's stable discs are worth counting at n empty squares:
// with fewer empty squares the count is cheaper and a cut-off likelier.
constexpr int stabilityThreshold(int n) {
    return std::min(64, 2 * n - 4);
}

// Every square next to one of `discs`.
Bitboard neighbours(Bitboard discs) {
    const Bitboard side = ((discs << 1) & NotColumn1) | ((discs >> 1) & NotColumn8);
    const Bitboard row = discs | side;
    return side | (row << 8) | (row >> 8);
}

// The moves of a node with many empty squares, cheapest first: the remembered best, then
// those that leave the opponent the fewest moves (a corner among them counting as two and a
// half: a corner given away settles discs against the mover for good, and the proof of the
// mover's bound grows with every disc it can no longer win back) and the fewest empty squares
// next to the mover's discs (its moves to come), then parity and the square.
MoveList deepOrder(const SidePair& p, Bitboard moves, int first, Bitboard empty) {
    const Bitboard odd = oddQuadrants(empty);
    MoveList list;
    for (; moves; moves &= moves - 1) { // takes the lowest set bit each time
        const int s = lowestIndex(moves);
        const SidePair child = afterMove(p, s);
        const Bitboard replies = legalMoves(child.own, child.other);
        const Bitboard open = neighbours(child.other) & emptyOf(child);
        const int cost = s == first
                             ? -1000
                             : 16 * popCount(replies) + 24 * popCount(replies & CornerSquares) +
                                   4 * popCount(open) - static_cast<int>(odd >> s & 1) * 8 +
                                   SquareCost[s];
        list.add({child, replies, s, cost});
    }
    return list;
}

template <class T> T loaded(const T& word) {
    return __atomic_load_n(&word, __ATOMIC_ACQUIRE);
}

// A spin lock on one split slot: taken by exchanging a 1 in, given back by storing a 0. On
// x86 the spinning core tells the processor it waits (pause), which lets its twin run.
void lock(int& word) {
    while (__atomic_exchange_n(&word, 1, __ATOMIC_ACQUIRE)) {
#if defined(__x86_64__)
        __builtin_ia32_pause();
#endif
    }
}
void unlock(int& word) {
    __atomic_store_n(&word, 0, __ATOMIC_RELEASE);
}

int packed(const RootMove& m) {
    return (m.value + 65) * 256 + m.move + 1;
}
RootMove unpacked(int key) {
    return {key / 256 - 65, key % 256 - 1};
}

} // namespace

void DeepSearch::countMove() {
    if (++nodes_ % CutInterval != 0) return;
    for (const SplitPoint* sp = current_; sp; sp = sp->parent)
        if (loaded(sp->cut)) throw SplitCut{sp};
    if (nodes_ % StopInterval == 0 && loaded(shared_.stop)) throw DeepStopped{};
}

// Takes the moves of sp one by one until none is left or one reaches the window.
void DeepSearch::workOn(SplitPoint& sp) {
    const SplitPoint* above = current_;
    current_ = &sp;
    try {
        while (!loaded(sp.cut)) {
            const int i = __atomic_fetch_add(&sp.next, 1, __ATOMIC_ACQ_REL);
            if (i >= sp.list->count()) break;
            const OrderedMove& m = (*sp.list)[i];
            const int alpha = std::max(sp.alpha, unpacked(loaded(sp.best)).value);
            const int ceiling = (*sp.ceiling)[i];
            const int v =
                ceiling <= alpha ? ceiling : search(m, sp.empty, sp.n, false, alpha, sp.beta);
            const int key = packed({v, m.square});
            int seen = loaded(sp.best);
            while (v > unpacked(seen).value &&
                   !__atomic_compare_exchange_n(&sp.best, &seen, key, true, __ATOMIC_ACQ_REL,
                                                __ATOMIC_ACQUIRE)) {
            }
            if (v >= sp.beta) __atomic_store_n(&sp.cut, true, __ATOMIC_RELEASE);
        }
    } catch (const SplitCut& cut) {
        current_ = above;
        if (cut.at != &sp) throw;
        return;
    } catch (...) {
        current_ = above;
        throw;
    }
    current_ = above;
}

// Shares the moves of a node from `next` on, `best` being what the moves before gave, and
// works on them with the helpers that join; returns once every helper has left.
RootMove DeepSearch::split(Bitboard empty, int n, const MoveList& list, int next,
                           const std::array<int8_t, 64>& ceiling, int alpha, int beta,
                           RootMove best) {
    SplitPoint sp{empty, n, alpha, beta, &list, &ceiling, current_, next, packed(best), 0, false};
    int slot = -1;
    for (int k = 0; k < DeepShared::SplitSlots && slot < 0; ++k) {
        lock(shared_.splitLocks[k]);
        if (!shared_.splits[k]) {
            shared_.splits[k] = &sp;
            slot = k;
        }
        unlock(shared_.splitLocks[k]);
    }
    // On the way out, normal or not: no helper may join any more, and those at work must leave
    // before sp goes.
    struct Closing {
        DeepShared& shared;
        SplitPoint& sp;
        int slot;
        ~Closing() {
            if (slot >= 0) {
                lock(shared.splitLocks[slot]);
                shared.splits[slot] = nullptr;
                unlock(shared.splitLocks[slot]);
            }
            __atomic_store_n(&sp.cut, true, __ATOMIC_RELEASE);
            while (loaded(sp.workers) > 0) sched_yield();
        }
    };
    {
        const Closing closing{shared_, sp, slot};
        workOn(sp);
        // The owner's moves are all taken; while the helpers finish theirs, it helps them.
        try {
            while (loaded(sp.workers) > 0 && !loaded(sp.cut))
                if (!helpOnce(&sp)) sched_yield();
        } catch (const SplitCut& cut) { // a move of sp reached the window while it helped
            if (cut.at != &sp) throw;
        }
    }
    return unpacked(loaded(sp.best));
}

// Whether `sp` lies below `root` (or is it).
static bool within(const SplitPoint* sp, const SplitPoint* root) {
    for (; sp; sp = sp->parent)
        if (sp == root) return true;
    return false;
}

// Joins one split point with moves left (one below `under` when it is given) and works on
// it; false when there was none.
bool DeepSearch::helpOnce(const SplitPoint* under) {
    for (int k = 0; k < DeepShared::SplitSlots; ++k) {
        if (!loaded(shared_.splits[k])) continue;
        lock(shared_.splitLocks[k]);
        auto* sp = static_cast<SplitPoint*>(shared_.splits[k]);
        const bool join = sp && !loaded(sp->cut) && loaded(sp->next) < sp->list->count() &&
                          (!under || within(sp, under));
        if (join) __atomic_fetch_add(&sp->workers, 1, __ATOMIC_ACQ_REL);
        unlock(shared_.splitLocks[k]);
        if (!join) continue;
        const SplitPoint* above = current_;
        try {
            workOn(*sp);
        } catch (const SplitCut& cut) { // a node above sp was cut: sp is over too
            current_ = above;
            __atomic_fetch_sub(&sp->workers, 1, __ATOMIC_ACQ_REL);
            // The owner's own node or one above it: the owner leaves too (split() sees).
            if (under && within(under, cut.at)) throw;
            return true;
        } catch (...) {
            __atomic_fetch_sub(&sp->workers, 1, __ATOMIC_ACQ_REL);
            throw;
        }
        __atomic_fetch_sub(&sp->workers, 1, __ATOMIC_ACQ_REL);
        return true;
    }
    return false;
}

void DeepSearch::help() {
    while (!loaded(shared_.stop))
        if (!helpOnce(nullptr)) sched_yield();
}

int DeepSearch::value(const SidePair& p, int alpha, int beta) {
    const Bitboard empty = emptyOf(p);
    return below(p, empty, popCount(empty), alpha, beta);
}

// The score of p, which has n empty squares, by the routine for their number.
int DeepSearch::below(const SidePair& p, Bitboard empty, int n, int alpha, int beta) {
    if (n == 0) return finalScore(p);
    if (n == 1) return lastSquare(p, lowestIndex(empty));
    if (n == 2) return twoLeft(p, empty, alpha, beta);
    if (n <= ParityEmpties) return byParity(p, empty, n, alpha, beta);
    // However the game goes on, each stable disc of the opponent stays the opponent's.
    if (alpha >= stabilityThreshold(n) && 64 - 2 * popCount(p.other) <= alpha) {
        const int upper = 64 - 2 * popCount(stableDiscs(p.other, p.own | p.other));
        if (upper <= alpha) return upper;
        beta = std::min(beta, upper);
    }
    const Bitboard moves = legalMoves(p.own, p.other);
    if (!moves) return passed(p, empty, n, alpha, beta);
    if (n >= TableEmpties) return withTable(p, empty, n, moves, alpha, beta);
    return sorted(p, empty, n, moves, alpha, beta);
}

// p.own has no move: the other side moves on, or the game is over.
int DeepSearch::passed(const SidePair& p, Bitboard empty, int n, int alpha, int beta) {
    const SidePair other{p.other, p.own};
    if (!legalMoves(other.own, other.other)) return finalScore(p);
    return -below(other, empty, n, -beta, -alpha);
}

// The score after move m of a node with n empty squares: with a null window, or for the first
// move of an open window with that window; a later move of an open window is searched with a
// null window first, and again with the open one only when it beats alpha.
int DeepSearch::search(const OrderedMove& m, Bitboard empty, int n, bool first, int alpha,
                       int beta) {
    countMove();
    const Bitboard rest = empty & ~bitAt(m.square);
    if (first || beta - alpha == 1) return -below(m.child, rest, n - 1, -beta, -alpha);
    const int v = -below(m.child, rest, n - 1, -alpha - 1, -alpha);
    if (v <= alpha || v >= beta) return v;
    return -below(m.child, rest, n - 1, -beta, -alpha);
}

// The one empty square s, taken by the side to move if it can, else by the other side; the
// difference changes by the flipped discs twice plus the new disc. When neither can take it,
// it goes to the winner (63 discs never draw).
int DeepSearch::lastSquare(const SidePair& p, int s) {
    const int diff = 2 * popCount(p.own) - 63;
    if (const int n = lastMoveFlips(s, p.own)) {
        countMove();
        return diff + 2 * n + 1;
    }
    if (const int n = lastMoveFlips(s, p.other)) {
        countMove();
        return diff - 2 * n - 1;
    }
    return diff > 0 ? diff + 1 : diff - 1;
}

// Two empty squares: each move leaves the other square last. When the side to move has
// neither, the other side chooses (the lower score for p.own), or the game is over.
int DeepSearch::twoLeft(const SidePair& p, Bitboard empty, int alpha, int beta) {
    const int a = lowestIndex(empty), b = lowestIndex(empty & (empty - 1));
    int best = Lowest;
    if (const Bitboard f = flipsOf(a, p.own, p.other)) {
        countMove();
        best = -lastSquare(played(p, a, f), b);
        if (best >= beta) return best;
    }
    if (const Bitboard f = flipsOf(b, p.own, p.other)) {
        countMove();
        best = std::max(best, -lastSquare(played(p, b, f), a));
    }
    if (best > Lowest) return best;
    const SidePair other{p.other, p.own};
    int worst = DeepInfinite;
    if (const Bitboard f = flipsOf(a, other.own, other.other)) {
        countMove();
        worst = lastSquare(played(other, a, f), b);
        if (worst <= alpha) return worst;
    }
    if (const Bitboard f = flipsOf(b, other.own, other.other)) {
        countMove();
        worst = std::min(worst, lastSquare(played(other, b, f), a));
    }
    return worst < DeepInfinite ? worst : finalScore(p);
}

// A few empty squares: the moves in odd quadrants first, found by trying each empty square.
int DeepSearch::byParity(const SidePair& p, Bitboard empty, int n, int alpha, int beta) {
    const Bitboard odd = oddQuadrants(empty);
    int best = Lowest;
    for (Bitboard group : {empty & odd, empty & ~odd}) {
        for (; group; group &= group - 1) { // takes the lowest set bit each time
            const int s = lowestIndex(group);
            const Bitboard flips = flipsOf(s, p.own, p.other);
            if (!flips) continue;
            countMove();
            const int v = -below(played(p, s, flips), empty & ~bitAt(s), n - 1, -beta,
                                 -std::max(alpha, best));
            if (v > best) {
                best = v;
                if (best >= beta) return best;
            }
        }
    }
    if (best > Lowest) return best;
    return passed(p, empty, n, alpha, beta);
}

// Moves sorted by the replies they leave, nothing remembered.
int DeepSearch::sorted(const SidePair& p, Bitboard empty, int n, Bitboard moves, int alpha,
                       int beta) {
    MoveList list = orderedMoves(p, moves, -1, EndgameWeights, oddQuadrants(empty));
    int best = Lowest;
    for (int i = 0; i < list.count(); ++i) {
        const int v = search(list.pick(i), empty, n, i == 0, std::max(alpha, best), beta);
        if (v > best) {
            best = v;
            if (best >= beta) break;
        }
    }
    return best;
}

// Many empty squares: the table first, then whether a move leads to a position known to be
// good enough, then the moves sorted by the replies they leave, the remembered best first.
int DeepSearch::withTable(const SidePair& p, Bitboard empty, int n, Bitboard moves, int alpha,
                          int beta) {
    const DeepBounds known = table_.probe(p);
    if (known.lower >= beta || known.lower == known.upper) return known.lower;
    if (known.upper <= alpha) return known.upper;
    const int lo = std::max(alpha, known.lower), hi = std::min(beta, known.upper);
    MoveList list = deepOrder(p, moves, known.move, empty);
    // What the table knows of each child bounds the move's score from both sides: a move
    // known to reach hi ends the node at once, one known to stay at or below alpha needs no
    // search (enhanced transposition cut-offs).
    std::array<int8_t, 64> ceiling;
    ceiling.fill(DeepInfinite);
    if (n >= EtcEmpties) {
        for (int i = 0; i < list.count(); ++i) {
            const OrderedMove& m = list.pick(i);
            const DeepBounds child = table_.probe(m.child);
            if (-child.upper >= hi) {
                table_.store(p, lo, hi, -child.upper, m.square, n);
                return -child.upper;
            }
            ceiling[i] = static_cast<int8_t>(-child.lower);
        }
    }
    int best = Lowest, bestMove = -1;
    const int count = narrow_ && n >= NarrowEmpties ? 1 : list.count();
    for (int i = 0; i < count && best < hi; ++i) {
        // With threads to share them, the moves after the first are searched side by side.
        if (i > 0 && splits() && n >= SplitEmpties) {
            const RootMove r = split(empty, n, list, i, ceiling, lo, hi, {best, bestMove});
            best = r.value;
            bestMove = r.move;
            break;
        }
        const OrderedMove& m = list.pick(i);
        if (ceiling[i] <= std::max(lo, best)) {
            best = std::max(best, static_cast<int>(ceiling[i]));
            continue;
        }
        const int v = search(m, empty, n, i == 0, std::max(lo, best), hi);
        if (v > best) {
            best = v;
            bestMove = m.square;
        }
    }
    table_.store(p, lo, hi, best, bestMove, n);
    return best;
}

// The estimate of a move is what the narrow search finds below it: one move a node until few
// squares are left, then every move. Where the tests go up from a low bound, the move that
// reaches the score is then tried first in each test, and the others are refuted once, at
// the last bound, rather than again at every bound on the way.
void DeepSearch::rankRoot(const SidePair& p) {
    std::vector<DeepBucket> buckets(1 << 16);
    DeepSearch narrow(shared_, DeepTable(buckets.data(), buckets.size() - 1));
    for (Bitboard moves = legalMoves(p.own, p.other); moves; moves &= moves - 1) {
        const int s = lowestIndex(moves);
        const int v = -narrow.value(afterMove(p, s), -DeepInfinite, DeepInfinite);
        rootRanks_[s] = static_cast<int8_t>(v);
    }
    nodes_ += narrow.nodes_;
}

RootMove DeepSearch::root(const SidePair& p, int alpha, int beta) {
    const Bitboard empty = emptyOf(p);
    const int n = popCount(empty);
    const DeepBounds known = table_.probe(p);
    const MoveList byCost = orderedMoves(p, legalMoves(p.own, p.other), known.move, EndgameWeights,
                                         oddQuadrants(empty));
    MoveList list;
    for (int i = 0; i < byCost.count(); ++i) {
        const OrderedMove& m = byCost[i];
        list.add({m.child, m.replies, m.square, m.cost - RankWeight * rootRanks_[m.square]});
    }
    for (int i = 0; i < list.count(); ++i) list.pick(i);
    std::array<int8_t, 64> ceiling;
    ceiling.fill(DeepInfinite);
    int best = Lowest, bestMove = -1;
    for (int i = 0; i < list.count() && best < beta; ++i) {
        if (i > 0 && splits()) {
            const RootMove r = split(empty, n, list, i, ceiling, alpha, beta, {best, bestMove});
            best = r.value;
            bestMove = r.move;
            break;
        }
        const OrderedMove& m = list.pick(i);
        const int v = search(m, empty, n, i == 0, std::max(alpha, best), beta);
        if (v > best) {
            best = v;
            bestMove = m.square;
        }
    }
    table_.store(p, alpha, beta, best, bestMove, n);
    return {best, bestMove};
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
