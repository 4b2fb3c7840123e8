#include "engine/fast/evaluate.h"

#include <algorithm>
#include <array>

#include "engine/fast/moves.h"

namespace flipdom::fast {
namespace {

// What one side's legal moves reach: the moves themselves and the discs of the other side
// that some flipping line of them crosses.
struct Reach {
    Bitboard moves = 0;
    Bitboard exposed = 0;
};

// A disc of `other` lies on a flipping line of direction d exactly when a run of `other` discs
// through it starts next to an empty square (reached stepping d from there) and ends next to an
// own disc (reached stepping back from that disc).
Reach reachOf(Bitboard own, Bitboard other) {
    Bitboard empty = ~(own | other);
    Reach r;
    for (int d = 0; d < 8; ++d) {
        Bitboard through = crossable(other, d);
        Bitboard fromOwn = runFrom(own, through, d);
        r.moves |= shiftToward(fromOwn, d);
        r.exposed |= runFrom(empty, through, opposite(d)) & fromOwn;
    }
    r.moves &= empty;
    return r;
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

    const Reach sReach = reachOf(s, o), oReach = reachOf(o, s);
    const int sSafe = popCount(s & ~oReach.exposed), oSafe = popCount(o & ~sReach.exposed);
    const int sMobility = popCount(sReach.moves & ~XSquares);
    const int oMobility = popCount(oReach.moves & ~XSquares);
    const int contacts = neighbourPairs(s, o); // the same count seen from either side
    const int sFrontier = 3 * neighbourPairs(s, empty) + contacts;
    const int oFrontier = 2 * neighbourPairs(o, empty) + contacts;

    const int disc = (emptyCount_ * ((100 * oDiscs) / sDiscs - 100)) / 5;
    const int safety = (100 * ((100 * sSafe) / sDiscs - (100 * oSafe) / oDiscs)) / emptyCount_;
    const int mobility = (170 * sMobility) / std::max(oMobility, 1) - 170;
    const int corner = cornerTerm(s, o, empty);
    const int frontier = (100 * oFrontier) / oDiscs - (100 * sFrontier) / sDiscs;
    const int parity = emptyCount_ <= 30 ? parityTerm(empty, sReach.moves, oReach.moves) : 0;
    const int edge = edgeTerm(edgeLines_, {s, o, oReach.exposed, sReach.exposed});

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

int16_t evaluatePosition(const Board& position, int16_t side, int emptyCount,
                         const EvalWeights& weights, const CSquareTable& cSquares) {
    Evaluator evaluate(emptyCount, weights, cSquares);
    return static_cast<int16_t>(evaluate(sidesOf(position, side)));
}

} // namespace flipdom::fast
