#pragma once
// The deep solver's search (exact_solve.h): the final score of a position with perfect play,
// by the rule of the Othello world (squares left empty at the end go to the winner). A
// principal variation search: the first move of a node with an open window is searched with
// it, the others with a null window first, again with the open one only when they beat it.
//
// What each node spends on saving work below it grows with the empty squares: the last two
// squares have routines of their own, a few more go by quadrant parity, more still are sorted
// by the replies they leave (fastest first), and from TableEmpties on the table is asked about
// the node and its children, and the opponent's stable discs may show that the node cannot
// reach its window.

#include <array>
#include <cstdint>

#include "engine/fast/deep_table.h"
#include "engine/fast/move_order.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// Thrown out of the search when the shared flag says stop.
struct DeepStopped {};

// A node whose first move did not reach its window: its other moves, shared with the helper
// threads (young brothers wait). Each is searched above the best score found so far; the first
// to reach beta cuts the node, and every thread still searching below it gives up.
struct SplitPoint {
    Bitboard empty;
    int n;
    int alpha; // the window is (alpha, beta)
    int beta;
    const MoveList* list;
    const std::array<int8_t, 64>* ceiling; // what the table knew of each move (withTable)
    const SplitPoint* parent;              // the split point the owner was working under
    int next;                              // the next move to take
    int best;                              // (score + 65) * 256 + move + 1, the best so far
    int workers;                           // helpers at work here
    bool cut;
};

// Thrown when a split point the thread works under is cut.
struct SplitCut {
    const SplitPoint* at;
};

// The score of a finished game for p.own: the empty squares go to the winner.
inline int finalScore(const SidePair& p) {
    const int own = popCount(p.own), other = popCount(p.other);
    const int diff = own - other, empty = 64 - own - other;
    return diff > 0 ? diff + empty : diff < 0 ? diff - empty : 0;
}

struct RootMove {
    int value;
    int move;
};

class DeepSearch {
  public:
    DeepSearch(DeepShared& shared, int thread)
        : table_(shared.buckets, shared.bucketMask), shared_(shared), thread_(thread) {}
    // A quick estimate instead: from NarrowEmpties on, only the cheapest move of each node is
    // followed, in a table of its own; it never shares its nodes with other threads.
    DeepSearch(DeepShared& shared, DeepTable table)
        : table_(table), shared_(shared), thread_(0), narrow_(true) {}

    // The final score of p in (alpha, beta), or a bound beyond the side of the window it fell
    // on; and the move that gives it (-1 when p.own must pass).
    RootMove root(const SidePair& p, int alpha, int beta);
    // Has root() try p's moves in the order of a quick estimate of each, best first (the moves'
    // own cost order deciding between equal ones); its nodes count among this search's.
    void rankRoot(const SidePair& p);

    int value(const SidePair& p, int alpha, int beta);

    uint64_t nodes() const { return nodes_; }

    // A helper thread's life: it takes moves from the split points of the others until the
    // search is stopped.
    void help();

  private:
    int below(const SidePair& p, Bitboard empty, int n, int alpha, int beta);
    int passed(const SidePair& p, Bitboard empty, int n, int alpha, int beta);
    int sorted(const SidePair& p, Bitboard empty, int n, Bitboard moves, int alpha, int beta);
    int withTable(const SidePair& p, Bitboard empty, int n, Bitboard moves, int alpha, int beta);
    int byParity(const SidePair& p, Bitboard empty, int n, int alpha, int beta);
    int twoLeft(const SidePair& p, Bitboard empty, int alpha, int beta);
    int lastSquare(const SidePair& p, int s);
    int search(const OrderedMove& m, Bitboard empty, int n, bool first, int alpha, int beta);
    RootMove split(Bitboard empty, int n, const MoveList& list, int next,
                   const std::array<int8_t, 64>& ceiling, int alpha, int beta, RootMove best);
    void workOn(SplitPoint& sp);
    bool helpOnce(const SplitPoint* under);
    void countMove();
    bool splits() const { return shared_.threads > 1 && !narrow_; }

    DeepTable table_;
    DeepShared& shared_;
    int thread_;
    bool narrow_ = false;
    std::array<int8_t, 64> rootRanks_{};  // all equal: the cost order alone
    const SplitPoint* current_ = nullptr; // the split point this thread works under
    uint64_t nodes_ = 0;
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
