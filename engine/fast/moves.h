#pragma once
// Move generation and flips on bit masks: the same moves and the same flipped discs as the
// square-by-square walks of the board rules.

#include <array>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {

// The squares reached from each square in each direction, nearest first, up to the edge.
constexpr std::array<std::array<Bitboard, 8>, 64> makeRays() {
    std::array<std::array<Bitboard, 8>, 64> rays{};
    for (int s = 0; s < 64; ++s)
        for (int d = 0; d < 8; ++d) {
            Bitboard b = shiftToward(bitAt(s), d);
            while (b) {
                rays[s][d] |= b;
                b = shiftToward(b, d);
            }
        }
    return rays;
}
inline constexpr auto Rays = makeRays();

// One run of `other` discs from each own disc in direction d, shifted d at a time; the runs
// stop at the board's edge because `through` has no bits on the columns a row step wraps.
inline Bitboard runFrom(Bitboard start, Bitboard through, int d) {
    Bitboard run = shiftToward(start, d) & through;
    for (int i = 0; i < 5; ++i) run |= shiftToward(run, d) & through; // a run is at most 6 long
    return run;
}

// The discs a run in direction d may cross: a run with a column change never holds a disc of
// column 1 or 8 in its middle, so those columns are masked off for the six non-vertical
// directions.
inline Bitboard crossable(Bitboard other, int d) {
    return (d == 0 || d == 4) ? other : other & InnerColumns;
}

// Every empty square where `own` may play: a square one step beyond a run of `other` discs that
// starts next to an own disc.
inline Bitboard legalMoves(Bitboard own, Bitboard other) {
    Bitboard empty = ~(own | other);
    Bitboard moves = 0;
    for (int d = 0; d < 8; ++d) moves |= shiftToward(runFrom(own, crossable(other, d), d), d);
    return moves & empty;
}

// Directions 2 to 5 (east to south-west) go up the bit index, the others down.
constexpr bool goesUp(int d) {
    return d >= 2 && d <= 5;
}

// The square of `squares` (all on one ray in direction d) nearest to the ray's start: the
// lowest set bit on a ray going up the index, the highest on one going down.
inline Bitboard nearestOnRay(Bitboard squares, int d) {
    if (goesUp(d)) return squares & (~squares + 1);             // isolates the lowest set bit
    return squares ? bitAt(63 - std::countl_zero(squares)) : 0; // isolates the highest
}

// The squares of a ray strictly between its start and `stop`, a square of that ray.
inline Bitboard rayBefore(Bitboard ray, Bitboard stop, int d) {
    if (goesUp(d)) return ray & (stop - 1); // ray squares below stop's index
    return ray & ~((stop << 1) - 1);        // ray squares above stop's index
}

// Whether the walk from square `from` in direction d over `through` discs ends on an `end`
// disc (and not at an empty square, another disc or the edge).
inline bool runEndsOn(int from, int d, Bitboard through, Bitboard end) {
    return nearestOnRay(Rays[from][d] & ~through, d) & end;
}

// The discs that `own` turns by playing on the empty square `s` (0 when the move is illegal):
// along each ray the first square that is not an `other` disc closes a run when it is own.
inline Bitboard flipsOf(int s, Bitboard own, Bitboard other) {
    Bitboard flips = 0;
    for (int d = 0; d < 8; ++d) {
        Bitboard stop = nearestOnRay(Rays[s][d] & ~other, d);
        if (stop & own) flips |= rayBefore(Rays[s][d], stop, d);
    }
    return flips;
}

// The position after p.own plays on the empty square s, seen from the other side, which moves
// next.
inline SidePair afterMove(const SidePair& p, int s) {
    Bitboard flips = flipsOf(s, p.own, p.other);
    return {p.other & ~flips, p.own | flips | bitAt(s)};
}

} // namespace flipdom::fast
