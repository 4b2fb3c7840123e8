#pragma once
// Exact final disc differences with perfect play by both sides: alpha-beta with the
// transposition memory over every continuation to the end of the game, passes included.
// Empty squares left when neither side can move count for nobody.
//
// The work grows with the empty squares, and so does what each node spends on saving work
// below it: with many empty squares a node asks the memory, about itself and its children,
// and sorts its moves by the replies they leave; with fewer it only sorts them; with fewer
// still it tries them in quadrant parity order; the last four squares have routines of their
// own, and the last square is scored by counting its flips.

#include <cstdint>

#include "engine/fast/escape_count.h"
#include "engine/fast/move_order.h"
#include "engine/fast/transposition.h"
#include "engine/hooks.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

constexpr int AboveEveryDifference = 65;

class EndgameSearch {
  public:
    EndgameSearch(Bitboard candidates, TranspositionTable& table, EngineHooks& hooks);

    // The final disc difference for p.own, when it lies inside (alpha, beta); otherwise a
    // bound beyond the side of the window it fell on.
    int value(const SidePair& p, int alpha, int beta);

    // Whether the final difference for p.own is at least t.
    bool reaches(const SidePair& p, int t) { return value(p, t - 1, t) >= t; }

    // The legal moves of p.own among the candidate squares.
    Bitboard movesOf(const SidePair& p) const;

    // Counts a move made in the tree; the game may abandon the solve here (escape_count.h).
    void countMove() { escape_.count(); }

    uint64_t moves() const { return escape_.moves(); }

  private:
    int sorted(const SidePair& p, Bitboard empty, Bitboard moves, int alpha, int beta);
    int after(const OrderedMove& m, Bitboard empty, int alpha, int beta);
    int withMemory(const SidePair& p, Bitboard empty, Bitboard moves, int empties, int alpha,
                   int beta);
    int sortedNoMemory(const SidePair& p, Bitboard empty, Bitboard moves, int alpha, int beta);
    int byParity(const SidePair& p, Bitboard empty, int alpha, int beta, bool afterPass);
    int passed(const SidePair& p, Bitboard empty, int alpha, int beta);
    int fourLeft(const SidePair& p, Bitboard empty, int alpha, int beta, bool afterPass);
    int threeLeft(const SidePair& p, Bitboard empty, int alpha, int beta, bool afterPass);
    int twoLeft(const SidePair& p, int a, int b, int alpha, int beta);
    int lastSquare(const SidePair& p, int s);
    int below(const SidePair& child, Bitboard empty, int alpha, int beta);
    // Counts a move near the end, where the escape check is left to the nodes above.
    void countLeafMove() { escape_.countQuietly(); }

    Bitboard candidates_;
    TranspositionTable& table_;
    EscapeCount escape_;
};

// The own discs minus the other side's: the score of a finished game for p.own.
inline int discDifference(const SidePair& p) {
    return popCount(p.own) - popCount(p.other);
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
