#pragma once
// The order in which the exact searches try moves: the best move remembered for the position
// first, then the moves that leave the opponent the fewest replies. Any order gives the same
// values; a good one finds them sooner.

#include <array>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {

struct MoveList {
    std::array<int8_t, 64> squares{};
    int count = 0;
};

// The moves of `moves` (legal for p.own), `first` (a square or -1) ahead of all others.
MoveList orderedMoves(const SidePair& p, Bitboard moves, int first);

// The same moves in plain square order, `first` ahead.
MoveList plainMoves(Bitboard moves, int first);

} // namespace flipdom::fast
