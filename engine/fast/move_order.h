#pragma once
// The order in which the exact searches try moves: the best move remembered for the position
// first, then the moves that leave the opponent the fewest replies (a corner reply counting
// more), then by a small preference for corners over squares next to them. Any order gives
// the same values; a good one finds them sooner.

#include <array>
#include <utility>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

struct OrderedMove {
    SidePair child;   // the position after the move, from the opponent's side
    Bitboard replies; // the opponent's legal moves there
    int square;
    int cost; // the lower, the sooner it is tried
};

// The moves of a position with their costs. A search often stops after its first move or
// two, so the list is not sorted up front: each move is picked when its turn comes.
// Left uninitialised beyond `count`: filling a list is the inner loop of every search.
class MoveList {
  public:
    void add(const OrderedMove& m) { moves_[count_++] = m; }
    int count() const { return count_; }
    const OrderedMove& operator[](int i) const { return moves_[i]; }

    // The i-th move in cost order, entries 0..i-1 being the ones picked before: the cheapest
    // of the rest is moved to entry i.
    const OrderedMove& pick(int i) {
        int cheapest = i;
        for (int j = i + 1; j < count_; ++j)
            if (moves_[j].cost < moves_[cheapest].cost) cheapest = j;
        if (cheapest != i) std::swap(moves_[i], moves_[cheapest]);
        return moves_[i];
    }

  private:
    std::array<OrderedMove, 64> moves_;
    int count_ = 0;
};

// How much one opponent reply costs a move, against the square preference of about 1 to 8.
struct ReplyWeights {
    int reply;
    int cornerReply;  // on top of `reply`
    int favoured = 0; // off the cost of a move on a favoured square
};
constexpr ReplyWeights MiddleGameWeights{2, 2};
// Replies matter most when every move is searched; a move in a quadrant with an odd number of
// empty squares often keeps the region's last move.
constexpr ReplyWeights EndgameWeights{16, 8, 8};

// The squares next to a corner, on its edges and on its diagonal.
constexpr Bitboard NextToCorners = 0x42c300000000c342ULL;

// A set of moves in three groups, to be tried in turn without sorting: corners first, then the
// squares that are neither corners nor next to one, then those next to a corner.
inline std::array<Bitboard, 3> bySquareClass(Bitboard moves) {
    return {moves & CornerSquares, moves & ~(CornerSquares | NextToCorners), moves & NextToCorners};
}

// The moves of `moves` (legal for p.own), `first` (a square or -1) ahead of all others.
MoveList orderedMoves(const SidePair& p, Bitboard moves, int first, const ReplyWeights& weights,
                      Bitboard favoured = 0);

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
