#pragma once
// Exact values of the depth-limited game tree: negamax over every legal move, passes inside
// the tree without using up depth, finished games won, lost or drawn (+-30000 or 0) and the
// evaluation at the depth limit. Alpha-beta with the transposition memory finds them; the
// order it tries moves in changes its speed only.

#include <cstdint>

#include "engine/fast/escape_count.h"
#include "engine/fast/evaluate.h"
#include "engine/fast/moves.h"
#include "engine/fast/transposition.h"
#include "engine/hooks.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

constexpr int Won = 30000;      // a finished game with more discs
constexpr int AboveAll = 30001; // outside every value, for open windows

class ExactSearch {
  public:
    ExactSearch(const Evaluator& evaluate, Bitboard candidates, TranspositionTable& table,
                EngineHooks& hooks);

    // The value of p (own to move) searched `depth` plies deep, when it lies inside
    // (alpha, beta); otherwise a bound beyond the side of the window it fell on.
    int value(const SidePair& p, int depth, int alpha, int beta);

    // Whether the exact value of p at `depth` is at least t.
    bool reaches(const SidePair& p, int depth, int t) { return value(p, depth, t - 1, t) >= t; }

    // The exact value of p at `depth`, known to be below `beta` (AboveAll when nothing is
    // known), by null-window tests from `guess` on (null_window.h).
    int exactValue(const SidePair& p, int depth, int beta, int guess);

    // The exact value of p at `depth`, known to be below `beta`; most often just below.
    int exactBelow(const SidePair& p, int depth, int beta) {
        return exactValue(p, depth, beta, beta - 1);
    }

    // The legal moves of p.own among the candidate squares.
    Bitboard movesOf(const SidePair& p) const;

    // The score of a finished game for p.own: won, lost or drawn.
    static int finishedValue(const SidePair& p);

    // Counts a move made in the tree; the game may abandon the search here (escape_count.h).
    void countMove() { escape_.count(); }

    uint64_t moves() const { return escape_.moves(); }

  private:
    int valueWith(const SidePair& p, Bitboard moves, int depth, int alpha, int beta);
    int aboveHorizon(const SidePair& p, Bitboard moves, int first, int alpha, int beta);
    int horizonValue(const SidePair& p, Bitboard moves, int beta);

    const Evaluator& evaluate_;
    Bitboard candidates_;
    TranspositionTable& table_;
    EscapeCount escape_;
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
