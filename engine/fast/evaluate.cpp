#include "engine/fast/evaluate.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/fast/entries.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

// What the legal moves of both sides reach: the moves themselves and the discs that some
// flipping line of the other side's moves crosses.
struct Reach {
    Bitboard sMoves;
    Bitboard oMoves;
    Bitboard sExposed; // s discs an o move can flip
    Bitboard oExposed; // o discs an s move can flip
};

#if defined(__AVX2__)

// The moves of `own` over `other` discs in the four line directions at once, and the `other`
// discs they flip: a disc lies on a flipping line when its run reaches an own disc one way
// and an empty square the other way.
struct SideReach {
    Bitboard moves;
    Bitboard exposed;
};
[[gnu::always_inline]] inline SideReach sideReachOf(Bitboard own, Bitboard other, Bitboard empty) {
    const Quad o = broadcast(own), e = broadcast(empty), through = broadcast(other) & LineMasks;
    const Quad ownUp = runsFrom<true>(o, through), ownDown = runsFrom<false>(o, through);
    const Quad emptyUp = runsFrom<true>(e, through), emptyDown = runsFrom<false>(e, through);
    return {unionOf(stepOf<true>(ownUp) | stepOf<false>(ownDown)) & empty,
            unionOf((ownUp & emptyDown) | (ownDown & emptyUp))};
}

Reach reachOf(Bitboard s, Bitboard o) {
    const Bitboard e = ~(s | o);
    const SideReach bySide = sideReachOf(s, o, e), byOther = sideReachOf(o, s, e);
    return {bySide.moves, byOther.moves, byOther.exposed, bySide.exposed};
}

#else

// Two boards side by side, one for each side, handled by the same vector instructions.
using BoardPair = Bitboard __attribute__((vector_size(16)));

// The moves along the lines of K-bit steps, both ways, and the `other` discs they flip: a
// disc lies on a flipping line when its run reaches an own disc one way and an empty square
// the other way.
template <int K>
void reachAlong(BoardPair own, BoardPair through, BoardPair empty, BoardPair& moves,
                BoardPair& exposed) {
    BoardPair fromOwnUp = fill<K, true>(own, through) & through;
    BoardPair fromOwnDown = fill<K, false>(own, through) & through;
    BoardPair fromEmptyUp = fill<K, true>(empty, through) & through;
    BoardPair fromEmptyDown = fill<K, false>(empty, through) & through;
    moves |= (fromOwnUp << K) | (fromOwnDown >> K);
    exposed |= (fromOwnUp & fromEmptyDown) | (fromOwnDown & fromEmptyUp);
}

// Lane 0 holds the side to move with its runs over the other side's discs, lane 1 the reverse.
Reach reachOf(Bitboard s, Bitboard o) {
    const Bitboard e = ~(s | o);
    const BoardPair own{s, o}, other{o, s}, empty{e, e};
    const BoardPair inner = other & InnerColumns; // as in legalMoves
    BoardPair moves{0, 0}, exposed{0, 0};
    reachAlong<1>(own, inner, empty, moves, exposed); // east and west
    reachAlong<7>(own, inner, empty, moves, exposed); // south-west and north-east
    reachAlong<8>(own, other, empty, moves, exposed); // south and north
    reachAlong<9>(own, inner, empty, moves, exposed); // south-east and north-west
    return {moves[0] & e, moves[1] & e, exposed[1], exposed[0]};
}

#endif

// ceil(2^32 / d) for each divisor d up to 64: n / d is then (n * that) >> 32 for every n
// below 2^26, as the error of the rounding stays below 1 / d over that range.
constexpr std::array<uint64_t, 65> makeReciprocals() {
    std::array<uint64_t, 65> r{};
    for (uint64_t d = 1; d <= 64; ++d) r[d] = ((uint64_t{1} << 32) + d - 1) / d;
    return r;
}
constexpr auto Reciprocals = makeReciprocals();

// n / d for 0 <= n < 2^26 and 1 <= d <= 64, without a division instruction.
int quotient(int n, int d) {
    assert(n >= 0 && n < (1 << 26) && d >= 1 && d <= 64);
    return static_cast<int>((static_cast<uint64_t>(n) * Reciprocals[d]) >> 32);
}

// n / d rounded toward zero, as C++ divides, for |n| < 2^26 and any positive d.
int signedQuotient(int n, int d) {
    if (d > 64) return n / d;
    return n >= 0 ? quotient(n, d) : -quotient(-n, d);
}

// The neighbour pairs the frontier counts: (disc, neighbour) over the eight directions.
struct Neighbours {
    int contacts; // s discs next to o discs, the same count seen from either side
    int sEmpty;   // s discs next to empty squares
    int oEmpty;
};

#if defined(__AVX2__)

// The lanes' bits, counted a half byte at a time from a table (PSHUFB), as bytes.
__m256i byteCounts(Quad q) {
    const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, //
                                           0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i low = _mm256_set1_epi8(0x0f), v = reinterpret_cast<__m256i>(q);
    return _mm256_add_epi8(
        _mm256_shuffle_epi8(table, _mm256_and_si256(v, low)),
        _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(v, 4), low)));
}

// The bits of both vectors: their byte counts (at most 16 a byte) summed by lane (PSADBW),
// then the lanes.
int bitsOf(Quad a, Quad b) {
    const __m256i lanes =
        _mm256_sad_epu8(_mm256_add_epi8(byteCounts(a), byteCounts(b)), _mm256_setzero_si256());
    const __m128i half =
        _mm_add_epi64(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
    return static_cast<int>(_mm_cvtsi128_si64(_mm_add_epi64(half, _mm_unpackhi_epi64(half, half))));
}

// Each square's neighbours in the four directions up the bit index and the four down, with
// the steps that change columns kept from wrapping around the board.
constexpr Quad UpMasks{NotColumn1, NotColumn8, ~Bitboard{0}, NotColumn1};
constexpr Quad DownMasks{NotColumn8, NotColumn1, ~Bitboard{0}, NotColumn8};

Neighbours neighboursOf(Bitboard s, Bitboard o, Bitboard empty) {
    const Quad e = broadcast(empty), oq = broadcast(o), sq = broadcast(s);
    const Quad eUp = stepOf<true>(e) & UpMasks, eDown = stepOf<false>(e) & DownMasks;
    const Quad oUp = stepOf<true>(oq) & UpMasks, oDown = stepOf<false>(oq) & DownMasks;
    return {bitsOf(sq & oUp, sq & oDown), bitsOf(sq & eUp, sq & eDown),
            bitsOf(oq & eUp, oq & eDown)};
}

#else

// Sum over the eight directions of the discs of `discs` whose neighbour there is in `next`:
// the number of (disc, neighbour) pairs.
int neighbourPairs(Bitboard discs, Bitboard next) {
    int n = 0;
    for (int d = 0; d < 8; ++d) n += popCount(discs & shiftToward(next, d));
    return n;
}

Neighbours neighboursOf(Bitboard s, Bitboard o, Bitboard empty) {
    return {neighbourPairs(s, o), neighbourPairs(s, empty), neighbourPairs(o, empty)};
}

#endif

// The corners that are empty as bits 0..3 (a1, h1, a8, h8), selecting the X- and C-squares
// that count in the corner term.
int emptyCornerKey(Bitboard empty) {
    return static_cast<int>((empty & 1) | ((empty >> 6) & 2) | ((empty >> 54) & 4) |
                            ((empty >> 60) & 8));
}

constexpr std::array<Bitboard, 4> CornerXSquare{bitAt(9), bitAt(14), bitAt(49), bitAt(54)};
constexpr std::array<Bitboard, 4> CornerCSquares{bitAt(1) | bitAt(8), bitAt(6) | bitAt(15),
                                                 bitAt(48) | bitAt(57), bitAt(55) | bitAt(62)};

template <const std::array<Bitboard, 4>& PerCorner> constexpr std::array<Bitboard, 16> byKey() {
    std::array<Bitboard, 16> masks{};
    for (int key = 0; key < 16; ++key)
        for (int c = 0; c < 4; ++c)
            if (key & (1 << c)) masks[key] |= PerCorner[c];
    return masks;
}
constexpr auto XSquaresOfEmptyCorners = byKey<CornerXSquare>();
constexpr auto CSquaresOfEmptyCorners = byKey<CornerCSquares>();

int cornerTerm(Bitboard s, Bitboard o, Bitboard empty) {
    int key = emptyCornerKey(empty);
    Bitboard x = XSquaresOfEmptyCorners[key], c = CSquaresOfEmptyCorners[key];
    return 250 * (popCount(s & CornerSquares) - popCount(o & CornerSquares)) -
           200 * (popCount(s & x) - popCount(o & x)) - 10 * (popCount(s & c) - popCount(o & c));
}

constexpr std::array<Bitboard, 4> Quadrants{0x000000000f0f0f0fULL, 0x0f0f0f0f00000000ULL,
                                            0x00000000f0f0f0f0ULL, 0xf0f0f0f000000000ULL};
constexpr std::array<int, 7> ParityWeight{0, 800, 50, 9, 3, 1, 0}; // by empty squares, 6 = more

int parityTerm(Bitboard empty, Bitboard sMoves, Bitboard oMoves) {
    int term = 0;
    for (Bitboard q : Quadrants) {
        int n = popCount(empty & q);
        int ahead = popCount(sMoves & q) - popCount(oMoves & q);
        int weight = ParityWeight[std::min(n, 6)];
        term += (n & 1) ? weight * ahead : -weight * ahead;
    }
    return term;
}

} // namespace

Evaluator::Evaluator(int emptyCount, const EvalWeights& weights, const CSquareTable& cSquares)
    : emptyCount_(emptyCount), weights_(weights), edgeLines_(edgeLinesOf(cSquares)) {}

int Evaluator::operator()(const SidePair& p) const {
    const Bitboard s = p.own, o = p.other, empty = ~(s | o);
    const int sDiscs = popCount(s), oDiscs = popCount(o);
    if (oDiscs <= 1) return 25000;
    if (sDiscs <= 1) return -25000;

    const Reach reach = reachOf(s, o);
    const int sSafe = popCount(s & ~reach.sExposed), oSafe = popCount(o & ~reach.oExposed);
    const int sMobility = popCount(reach.sMoves & ~XSquares);
    const int oMobility = popCount(reach.oMoves & ~XSquares);
    const Neighbours n = neighboursOf(s, o, empty);
    const int sFrontier = 3 * n.sEmpty + n.contacts;
    const int oFrontier = 2 * n.oEmpty + n.contacts;

    const int disc = (emptyCount_ * (quotient(100 * oDiscs, sDiscs) - 100)) / 5;
    const int safety = signedQuotient(
        100 * (quotient(100 * sSafe, sDiscs) - quotient(100 * oSafe, oDiscs)), emptyCount_);
    const int mobility = quotient(170 * sMobility, std::max(oMobility, 1)) - 170;
    const int corner = cornerTerm(s, o, empty);
    const int frontier = quotient(100 * oFrontier, oDiscs) - quotient(100 * sFrontier, sDiscs);
    const int parity = emptyCount_ <= 30 ? parityTerm(empty, reach.sMoves, reach.oMoves) : 0;
    const int edge = edgeTerm(edgeLines_, {s, o, reach.sExposed, reach.oExposed});

    int value;
    if (weights_[0] == 1) {
        value = disc + safety + 8 * (edge + corner) + 3 * mobility + frontier + parity;
    } else {
        value = weights_[0] * disc + weights_[1] * safety +
                weights_[2] * (3 * mobility + 8 * (edge + corner)) + weights_[3] * frontier +
                weights_[4] * parity;
    }
    return std::clamp(value, -30000, 30000);
}

int16_t evaluateBoard(const Board& position, Side side, int emptyCount, const EvalWeights& weights,
                      const CSquareTable& cSquares) {
    Evaluator evaluate(emptyCount, weights, cSquares);
    return static_cast<int16_t>(evaluate(sidesOf(position, side)));
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
