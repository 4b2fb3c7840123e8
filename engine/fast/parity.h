#pragma once
// Quadrant parity: near the end of a game, a move into a quadrant with an odd number of empty
// squares often keeps the last move of that region for the side that makes it, so the exact
// searches try such moves first.

#include <array>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

constexpr std::array<Bitboard, 4> Quadrants{0x000000000f0f0f0fULL, 0x0f0f0f0f00000000ULL,
                                            0x00000000f0f0f0f0ULL, 0xf0f0f0f000000000ULL};

// The quadrants holding an odd number of the `empty` squares.
inline Bitboard oddQuadrants(Bitboard empty) {
    Bitboard odd = 0;
    for (Bitboard q : Quadrants)
        if (popCount(empty & q) & 1) odd |= q;
    return odd;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
