#include "engine/fast/evaluate.h"

#include <algorithm>
#include <array>

#include "engine/fast/entries.h"
#include "engine/fast/moves.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {
namespace {

// Two boards side by side, one for each side, handled by the same vector instructions.
using BoardPair = Bitboard __attribute__((vector_size(16)));

// What the legal moves of both sides reach: the moves themselves and the discs that some
// flipping line of the other side's moves crosses.
struct Reach {
    Bitboard sMoves;
    Bitboard oMoves;
    Bitboard sExposed; // s discs an o move can flip
    Bitboard oExposed; // o discs an s move can flip
};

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

// Sum over the eight directions of the discs of `discs` whose neighbour there is in `next`:
// the number of (disc, neighbour) pairs.
int neighbourPairs(Bitboard discs, Bitboard next) {
    int n = 0;
    for (int d = 0; d < 8; ++d) n += popCount(discs & shiftToward(next, d));
    return n;
}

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
    const int contacts = neighbourPairs(s, o); // the same count seen from either side
    const int sFrontier = 3 * neighbourPairs(s, empty) + contacts;
    const int oFrontier = 2 * neighbourPairs(o, empty) + contacts;

    const int disc = (emptyCount_ * ((100 * oDiscs) / sDiscs - 100)) / 5;
    const int safety = (100 * ((100 * sSafe) / sDiscs - (100 * oSafe) / oDiscs)) / emptyCount_;
    const int mobility = (170 * sMobility) / std::max(oMobility, 1) - 170;
    const int corner = cornerTerm(s, o, empty);
    const int frontier = (100 * oFrontier) / oDiscs - (100 * sFrontier) / sDiscs;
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

int16_t evaluateBoard(const Board& position, int16_t side, int emptyCount,
                      const EvalWeights& weights, const CSquareTable& cSquares) {
    Evaluator evaluate(emptyCount, weights, cSquares);
    return static_cast<int16_t>(evaluate(sidesOf(position, side)));
}

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
