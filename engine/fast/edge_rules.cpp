#include "engine/fast/edge_rules.h"

#include <algorithm>
#include <cassert>

#include "engine/fast/moves.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

// A line holds one bit per square of an edge: K as bit 0, Pk as bit k + 1.
constexpr unsigned P(int k) {
    return 1u << (k + 1);
}
constexpr unsigned P1toP3 = P(1) | P(2) | P(3);
constexpr unsigned P1toP4 = P1toP3 | P(4);
constexpr unsigned P1toP5 = P1toP4 | P(5);
constexpr unsigned P1toP6 = P1toP5 | P(6);

struct Line {
    unsigned s = 0; // squares holding a disc of the side to move
    unsigned o = 0; // squares holding a disc of the other side
    unsigned e = 0; // empty squares
};

// What the rules read from the line alone, as flags of one byte.
enum LineFlag : uint8_t {
    OpponentOnC = 1,  // an O disc on P0: the opponent's rules apply
    OwnOnC = 2,       // an S disc on P0 and K empty: the rules for the side to move apply
    OpponentHigh = 4, // the opponent's rules score 300 rather than 10 from the line alone
    OpponentRun = 8,  // P1..P4 O and P5 empty: the X-square next to P6 counts too
    ExposedHigh = 16, // a disc that can be flipped scores -300 rather than -10
    SecureHigh = 32,  // a disc that cannot be flipped scores -300 rather than -10
    SecureRun = 64,   // P1..P4 S and P5 empty: the X-square next to P6 counts too
    SecureFarX = 128, // -100 more when that X-square holds an O disc that cannot be flipped
};

// The line's part of the opponent's rules (flags B, C and D of the rule; A is whether P0
// can be flipped, which the line does not tell).
constexpr bool opponentHigh(const Line& l) {
    const bool c = l.s & P(6);
    const bool b = ((l.e & P(1)) && (l.e & P(2)) && (l.s & P(3))) ||
                   (l.o & (l.e >> 1) & (l.e >> 2) & (l.s >> 3) & (P(1) | P(2))); // O, -, -, S
    const bool d = ((l.e & P(1)) && (l.o & P(2))) ||
                   (l.o & (l.e >> 1) & (l.o >> 2) & P1toP4); // Pk O, P(k+1) empty, P(k+2) O
    return b || c || d;
}

// The rule for an S disc on P0 that some O move flips.
constexpr bool exposedHigh(const Line& l) {
    const unsigned occupied = l.s | l.o;
    const bool a = (occupied & P1toP6) == P1toP6;
    unsigned run = 0; // squares occupied from P1 on
    while (run < 6 && (occupied & P(static_cast<int>(run) + 1))) ++run;
    const unsigned prefix = ((1u << run) - 1) << 2;        // the bits P1..P(run)
    const bool b = l.o & prefix & (l.s >> 1) & P1toP5;     // Pk O, P1..Pk occupied, P(k+1) S
    const bool c = l.o & (l.e >> 1) & (l.o >> 2) & P1toP3; // O, empty, O
    const bool d = l.o & (l.e >> 1) & (l.e >> 2) & (l.s >> 3) & P1toP3; // O, empty, empty, S
    const bool e = l.o & P(6);
    return a || b || c || d || e;
}

// The line's part of the rules for an S disc on P0 that cannot be flipped.
constexpr uint8_t secureFlags(const Line& l) {
    uint8_t flags = 0;
    const bool a = l.e & (l.s << 1) & (l.s >> 1) & P1toP5; // an empty Pk between two S discs
    const bool b = l.o & P(6);
    if ((l.e & P(5)) && (l.s & P1toP4) == P1toP4) flags |= SecureRun;
    if (a || b) return flags | SecureHigh;
    if (l.e & P(5)) {
        int j = 4;
        while (j >= 1 && (l.o & P(j))) --j; // the first of P4, P3, P2, P1 not holding O
        if (j >= 1 && (l.e & P(j)) && (l.s & P(j - 1))) flags |= SecureFarX;
    }
    return flags;
}

constexpr uint8_t flagsOf(const Line& l) {
    uint8_t flags = 0;
    if (l.o & P(0)) {
        flags |= OpponentOnC;
    } else if ((l.s & P(0)) && (l.e & 1)) {
        flags |= OwnOnC;
    }
    if (opponentHigh(l)) flags |= OpponentHigh;
    if ((l.o & P1toP4) == P1toP4 && (l.e & P(5))) flags |= OpponentRun;
    if (exposedHigh(l)) flags |= ExposedHigh;
    return flags | secureFlags(l);
}

// The base-3 value of a set of line squares with digit 1 on each, K lowest: a line's index is
// that of its S squares plus twice that of its O squares. Reversed reads the byte from bit 7.
template <bool Reversed> constexpr std::array<uint16_t, 256> makeTernary() {
    std::array<uint16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        int value = 0;
        for (int i = 0; i < 8; ++i) value = 3 * value + (b >> (Reversed ? i : 7 - i) & 1);
        t[b] = static_cast<uint16_t>(value);
    }
    return t;
}
constexpr auto Ternary = makeTernary<false>();
constexpr auto ReversedTernary = makeTernary<true>();

constexpr int LineCount = 6561; // 3^8 ways to fill a line

constexpr std::array<uint8_t, LineCount> makeLineFlags() {
    std::array<uint8_t, LineCount> flags{};
    for (unsigned s = 0; s < 256; ++s) {
        const unsigned free = ~s & 0xffu;
        for (unsigned o = free;; o = (o - 1) & free) { // every subset of the free squares
            flags[Ternary[s] + 2 * Ternary[o]] = flagsOf({s, o, free & ~o});
            if (o == 0) break;
        }
    }
    return flags;
}
constexpr auto LineFlags = makeLineFlags();

bool holds(Bitboard discs, int square) {
    return (discs >> square) & 1;
}

// The walk from the far X-square into the board over `through` discs ends on an `end` disc.
bool walkEndsOn(const EdgeLine& g, Bitboard through, Bitboard end) {
    using Walk = bool (*)(int, Bitboard, Bitboard);
    static constexpr std::array<Walk, 8> ByDirection{runEndsOn<0>, runEndsOn<1>, runEndsOn<2>,
                                                     runEndsOn<3>, runEndsOn<4>, runEndsOn<5>,
                                                     runEndsOn<6>, runEndsOn<7>};
    return ByDirection[g.inward](g.farXSquare, through, end);
}

int directionOf(int rowStep, int colStep) {
    for (int d = 0; d < 8; ++d)
        if (Directions[d].rowStep == rowStep && Directions[d].colStep == colStep) return d;
    return 0;
}

// The X-square next to P6 and the square beside it, when P1..P4 hold discs of `run` (the side
// to move for `sign` -1, the opponent for +1) and P5 is empty.
int farCornerRule(const EdgeLine& g, Bitboard run, Bitboard other, int sign) {
    const bool innerOther = holds(other, g.innerSquare), farXOther = holds(other, g.farXSquare);
    if (innerOther && farXOther) return walkEndsOn(g, other, run) ? 200 * sign : 0;
    if (!holds(run, g.innerSquare)) return 0;
    if (farXOther) return 250 * sign;
    return holds(run, g.farXSquare) ? 150 * sign : 50 * sign;
}

// One entry's score, from its line's flags and what they send it to look at on the board.
int lineScore(const EdgeLine& g, uint8_t flags, const DiscView& v) {
    if (flags & OpponentOnC) {
        const bool high = (flags & OpponentHigh) || holds(v.oExposed, g.squares[1]);
        return (high ? 300 : 10) + ((flags & OpponentRun) ? farCornerRule(g, v.o, v.s, 1) : 0);
    }
    if (!(flags & OwnOnC)) return 0;
    if (holds(v.sExposed, g.squares[1])) return (flags & ExposedHigh) ? -300 : -10;
    int score = (flags & SecureRun) ? farCornerRule(g, v.s, v.o, -1) : 0;
    score += (flags & SecureHigh) ? -300 : -10;
    if ((flags & SecureFarX) && holds(v.o, g.farXSquare) && !holds(v.oExposed, g.farXSquare))
        score -= 100;
    return score;
}

constexpr Bitboard Column1 = 0x0101010101010101ULL;
constexpr Bitboard RowsToBits = 0x0102040810204080ULL; // row k of column 1 -> bit 56 + k

// Edge `edge` of b (in the order of EdgeLine::edge) as a byte: bit i the square i + 1 along
// the edge from row 1 or column 1.
unsigned edgeOf(Bitboard b, int edge) {
    switch (edge) {
    case 0: return static_cast<unsigned>(b & 0xff);
    case 1: return static_cast<unsigned>(b >> 56);
    default: {
        const int shift = edge == 2 ? 0 : 7;
        return static_cast<unsigned>((((b >> shift) & Column1) * RowsToBits) >> 56);
    }
    }
}

// Bit i set when the C-square of entry i holds a disc; the entries are sorted by their
// C-squares, so that with BMI2 one instruction gathers the bits.
unsigned takenCSquares(const EdgeLines& lines, Bitboard taken) {
#if defined(__BMI2__)
    return static_cast<unsigned>(_pext_u64(taken, lines.cSquares));
#else
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<unsigned>(taken >> lines.entries[i].squares[1] & 1) << i;
    return bits;
#endif
}

} // namespace

EdgeLines edgeLinesOf(const CSquareTable& cSquares) {
    EdgeLines lines{};
    for (int i = 0; i < 8; ++i) {
        const CSquareEntry& c = cSquares[i];
        int dr = c.rowStep, dc = c.colStep;
        auto at = [&](int k) { return indexOf(c.square.row + k * dr, c.square.col + k * dc); };
        EdgeLine& g = lines.entries[i];
        for (int k = -1; k <= 6; ++k) g.squares[k + 1] = static_cast<uint8_t>(at(k));
        int farRow = c.square.row + 6 * dr, farCol = c.square.col + 6 * dc; // P6, a corner
        int xRow = farRow + (farRow <= 4 ? 1 : -1), xCol = farCol + (farCol <= 4 ? 1 : -1);
        int innerRow = xRow - dr, innerCol = xCol - dc;
        g.farXSquare = static_cast<uint8_t>(indexOf(xRow, xCol));
        g.innerSquare = static_cast<uint8_t>(indexOf(innerRow, innerCol));
        const bool column = dc == 0;
        g.reversed = (column ? dr : dc) < 0;
        g.edge = static_cast<uint8_t>(column ? (c.square.col == 1 ? 2 : 3)
                                             : (c.square.row == 1 ? 0 : 1));
        g.inward = static_cast<uint8_t>(
            directionOf(innerRow - (c.square.row + 4 * dr), innerCol - (c.square.col + 4 * dc)));
    }
    std::sort(lines.entries.begin(), lines.entries.end(),
              [](const EdgeLine& a, const EdgeLine& b) { return a.squares[1] < b.squares[1]; });
    for (const EdgeLine& g : lines.entries) lines.cSquares |= bitAt(g.squares[1]);
    assert(popCount(lines.cSquares) == 8);
    return lines;
}

int edgeTerm(const EdgeLines& lines, const DiscView& v) {
    int term = 0;
    // The entries whose C-square holds a disc, as bits in the order of their squares; an empty
    // C-square scores nothing.
    for (unsigned taken = takenCSquares(lines, v.s | v.o); taken; taken &= taken - 1) {
        const EdgeLine& g = lines.entries[std::countr_zero(taken)];
        const unsigned s = edgeOf(v.s, g.edge), o = edgeOf(v.o, g.edge);
        const int index =
            g.reversed ? ReversedTernary[s] + 2 * ReversedTernary[o] : Ternary[s] + 2 * Ternary[o];
        term += lineScore(g, LineFlags[index], v);
    }
    return term;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
