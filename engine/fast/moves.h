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

// Every square reached from `from` by steps of +K bits (Up) or -K bits over `through`,
// `from` included: three doubling steps cover runs of up to seven (Kogge-Stone fill). When
// the steps change columns, `through` must hold nothing on column 1 or 8, so that no step
// wraps around the edge of the board.
// B is a Bitboard, or a vector of them filled all at once.
template <int K, bool Up, class B> B fill(B from, B through) {
    auto step = [](B b, int n) { return Up ? b << n : b >> n; };
    from |= through & step(from, K);
    through &= step(through, K);
    from |= through & step(from, 2 * K);
    through &= step(through, 2 * K);
    return from | (through & step(from, 4 * K));
}

// The empty squares one step beyond a run of `through` discs that starts next to an own disc,
// both ways along the lines of K-bit steps.
template <int K> Bitboard movesAlong(Bitboard own, Bitboard through) {
    return ((fill<K, true>(own, through) & through) << K) |
           ((fill<K, false>(own, through) & through) >> K);
}

// Every empty square where `own` may play. The runs of the six directions that change columns
// never hold a disc of column 1 or 8 in their middle, so those columns are left out of them.
inline Bitboard legalMoves(Bitboard own, Bitboard other) {
    Bitboard inner = other & InnerColumns;
    Bitboard moves = movesAlong<1>(own, inner) | movesAlong<7>(own, inner) |
                     movesAlong<8>(own, other) | movesAlong<9>(own, inner);
    return moves & ~(own | other);
}

// Directions 2 to 5 (east to south-west) go up the bit index, the others down.
constexpr bool goesUp(int d) {
    return d >= 2 && d <= 5;
}

// The square of `squares` (all on one ray in direction D) nearest to the ray's start, or 0.
template <int D> Bitboard nearestOnRay(Bitboard squares) {
    if constexpr (goesUp(D)) return squares & (~squares + 1); // isolates the lowest set bit
    // isolates the highest set bit; "| 1" keeps the count defined, "& squares" clears it again
    return bitAt(63 - std::countl_zero(squares | 1)) & squares;
}

// The squares of a ray in direction D strictly between its start and `stop`, one of its
// squares.
template <int D> Bitboard rayBefore(Bitboard ray, Bitboard stop) {
    if constexpr (goesUp(D)) return ray & (stop - 1); // ray squares below stop's index
    return ray & ~((stop << 1) - 1);                  // ray squares above stop's index
}

// The `other` discs that a move of `own` on s turns in direction D: along the ray the first
// square that is not an `other` disc closes the run when it holds an own disc.
template <int D> Bitboard flipsToward(int s, Bitboard own, Bitboard other) {
    Bitboard ray = Rays[s][D];
    Bitboard stop = nearestOnRay<D>(ray & ~other);
    Bitboard closed = Bitboard{0} - ((stop & own) != 0); // all ones when the run is closed
    return rayBefore<D>(ray, stop) & closed;
}

// Whether the walk from square `from` in direction D over `through` discs ends on an `end`
// disc (and not at an empty square, another disc or the edge).
template <int D> bool runEndsOn(int from, Bitboard through, Bitboard end) {
    return nearestOnRay<D>(Rays[from][D] & ~through) & end;
}

// The discs that `own` turns by playing on the empty square s (0 when the move is illegal).
inline Bitboard flipsOf(int s, Bitboard own, Bitboard other) {
    return flipsToward<0>(s, own, other) | flipsToward<1>(s, own, other) |
           flipsToward<2>(s, own, other) | flipsToward<3>(s, own, other) |
           flipsToward<4>(s, own, other) | flipsToward<5>(s, own, other) |
           flipsToward<6>(s, own, other) | flipsToward<7>(s, own, other);
}

// The position after p.own plays on the empty square s, seen from the other side, which moves
// next.
inline SidePair afterMove(const SidePair& p, int s) {
    Bitboard flips = flipsOf(s, p.own, p.other);
    return {p.other & ~flips, p.own | flips | bitAt(s)};
}

} // namespace flipdom::fast
