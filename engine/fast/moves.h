#pragma once
// Move generation and flips on bit masks: the same moves and the same flipped discs as the
// square-by-square walks of the board rules. With AVX2 the four line directions are handled
// side by side in one vector; elsewhere one after the other.

#include <array>

#include "engine/fast/bitboard.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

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

#if defined(__AVX2__)

// Four boards, one for each line direction: lane i steps LineSteps[i] bits at a time, which is
// east, south-west, south and south-east going up the bit index, and their opposites going
// down.
using Quad = Bitboard __attribute__((vector_size(32)));
constexpr Quad LineSteps{1, 7, 8, 9};
// Only the south step keeps its column: the other lanes look at no disc of column 1 or 8 in
// the middle of a run, so that no step wraps around the board.
constexpr Quad LineMasks{InnerColumns, InnerColumns, ~Bitboard{0}, InnerColumns};

inline Quad broadcast(Bitboard b) {
    return Quad{} + b;
}

// One step of every lane along its direction, up or down the bit index.
template <bool Up> Quad stepOf(Quad b, Quad steps = LineSteps) {
    return Up ? b << steps : b >> steps;
}

// The squares of `through` reached from `from` by one to six steps in a row, all of them on
// `through`: the runs that start next to `from`.
template <bool Up> Quad runsFrom(Quad from, Quad through) {
    Quad run = through & stepOf<Up>(from);
    run |= through & stepOf<Up>(run);
    const Quad pairs = through & stepOf<Up>(through); // squares whose next square is `through`
    run |= pairs & stepOf<Up>(run, LineSteps + LineSteps);
    return run | (pairs & stepOf<Up>(run, LineSteps + LineSteps));
}

// The four lanes or-ed together.
inline Bitboard unionOf(Quad q) {
    const __m256i v = reinterpret_cast<__m256i>(q);
    const __m128i half = _mm_or_si128(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    return static_cast<Bitboard>(
        _mm_cvtsi128_si64(_mm_or_si128(half, _mm_unpackhi_epi64(half, half))));
}

// Every empty square where `own` may play: one step beyond a run of `other` discs that starts
// next to an own disc.
inline Bitboard legalMoves(Bitboard own, Bitboard other) {
    const Quad o = broadcast(own), through = broadcast(other) & LineMasks;
    const Quad reach =
        stepOf<true>(runsFrom<true>(o, through)) | stepOf<false>(runsFrom<false>(o, through));
    return unionOf(reach) & ~(own | other);
}

// The rays of each square up the bit index, in the lanes' order (east, south-west, south and
// south-east): along each the nearest square is the lowest bit.
constexpr std::array<Quad, 64> makeUpRays() {
    std::array<Quad, 64> rays{};
    for (int s = 0; s < 64; ++s) rays[s] = Quad{Rays[s][2], Rays[s][5], Rays[s][4], Rays[s][3]};
    return rays;
}
inline constexpr auto UpRays = makeUpRays();

// The discs that `own` turns by playing on the empty square s (0 when the move is illegal):
// each run of `other` discs that starts next to s and is closed by an own disc. Up the bit
// index the square closing a ray's run is the ray's lowest square that is not an `other`
// disc, isolated in one step; down it, the runs are filled from s.
inline Bitboard flipsOf(int s, Bitboard own, Bitboard other) {
    const Quad o = broadcast(own), x = broadcast(other), ray = UpRays[s];
    const Quad stops = ray & ~x, stop = stops & -stops;          // the lowest bit, or 0
    const Quad upOpen = reinterpret_cast<Quad>((stop & o) == 0); // all ones or 0
    const Quad up = ray & (stop - 1) & ~upOpen;
    const Quad down = runsFrom<false>(broadcast(bitAt(s)), x & LineMasks);
    const Quad downOpen = reinterpret_cast<Quad>((stepOf<false>(down) & o) == 0);
    return unionOf(up | (down & ~downOpen));
}

#else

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

#endif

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

// Whether the walk from square `from` in direction D over `through` discs ends on an `end`
// disc (and not at an empty square, another disc or the edge).
template <int D> bool runEndsOn(int from, Bitboard through, Bitboard end) {
    return nearestOnRay<D>(Rays[from][D] & ~through) & end;
}

#if !defined(__AVX2__)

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

// The discs that `own` turns by playing on the empty square s (0 when the move is illegal).
inline Bitboard flipsOf(int s, Bitboard own, Bitboard other) {
    return flipsToward<0>(s, own, other) | flipsToward<1>(s, own, other) |
           flipsToward<2>(s, own, other) | flipsToward<3>(s, own, other) |
           flipsToward<4>(s, own, other) | flipsToward<5>(s, own, other) |
           flipsToward<6>(s, own, other) | flipsToward<7>(s, own, other);
}

#endif

// The position after p.own plays on the empty square s turning `flips`, seen from the other
// side, which moves next.
inline SidePair played(const SidePair& p, int s, Bitboard flips) {
    return {p.other & ~flips, p.own | flips | bitAt(s)};
}

// The position after p.own plays on the empty square s.
inline SidePair afterMove(const SidePair& p, int s) {
    return played(p, s, flipsOf(s, p.own, p.other));
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
