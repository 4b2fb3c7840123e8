#pragma once
// Exact final disc differences with perfect play by both sides: alpha-beta with the
// transposition memory over every continuation to the end of the game, passes included.
// Empty squares left when neither side can move count for nobody.

#include <cstdint>

#include "engine/fast/transposition.h"
#include "engine/hooks.h"

namespace flipdom::fast {

constexpr int AboveEveryDifference = 65;

class EndgameSearch {
  public:
    EndgameSearch(Bitboard candidates, TranspositionTable& table, EngineHooks& hooks);

    // The final disc difference for p.own, when it lies inside (alpha, beta); otherwise a
    // bound beyond the side of the window it fell on.
    int value(const SidePair& p, int alpha, int beta);

    // The exact final difference for p.own, known to be below `beta`.
    int exactBelow(const SidePair& p, int beta) { return value(p, -AboveEveryDifference, beta); }

    // Whether the final difference for p.own is at least t.
    bool reaches(const SidePair& p, int t) { return value(p, t - 1, t) >= t; }

    // The legal moves of p.own among the candidate squares.
    Bitboard movesOf(const SidePair& p) const;

    // Counts a move made in the tree; the game may abandon the solve here.
    void countMove();

    uint64_t moves() const { return moveCount_; }

  private:
    int lastSquare(const SidePair& p, int s);
    int fewEmpties(const SidePair& p, Bitboard empty, int alpha, int beta, bool passed);
    int manyEmpties(const SidePair& p, Bitboard moves, int empties, int alpha, int beta);

    Bitboard candidates_;
    TranspositionTable& table_;
    EngineHooks& hooks_;
    uint64_t moveCount_ = 0;
};

// The own discs minus the other side's: the score of a finished game for p.own.
inline int discDifference(const SidePair& p) {
    return popCount(p.own) - popCount(p.other);
}

} // namespace flipdom::fast
