#pragma once
// The order in which the exact searches try moves: the best move remembered for the position
// first, then the moves that leave the opponent the fewest replies (a corner reply counting
// more), then by a small preference for corners over squares next to them. Any order gives
// the same values; a good one finds them sooner.

#include <array>

#include "engine/fast/bitboard.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {

struct OrderedMove {
    SidePair child;   // the position after the move, from the opponent's side
    Bitboard replies; // the opponent's legal moves there
    int square;
};

// Left uninitialised beyond `count`: filling a list is the inner loop of every search.
struct MoveList {
    std::array<OrderedMove, 64> moves;
    int count = 0;
};

// How much one opponent reply costs a move, against the square preference of about 1 to 8.
struct ReplyWeights {
    int reply;
    int cornerReply; // on top of `reply`
};
constexpr ReplyWeights MiddleGameWeights{2, 2};
constexpr ReplyWeights EndgameWeights{16, 8}; // replies matter most when every move is searched

// The moves of `moves` (legal for p.own), `first` (a square or -1) ahead of all others.
MoveList orderedMoves(const SidePair& p, Bitboard moves, int first, const ReplyWeights& weights);

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
