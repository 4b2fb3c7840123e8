#include "engine/fast/edge_rules.h"

#include "engine/fast/moves.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {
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

constexpr std::array<uint8_t, 256> makeReversedBytes() {
    std::array<uint8_t, 256> r{};
    for (int x = 0; x < 256; ++x)
        for (int i = 0; i < 8; ++i)
            if (x & (1 << i)) r[x] |= static_cast<uint8_t>(1 << (7 - i));
    return r;
}
constexpr auto ReversedBytes = makeReversedBytes();

constexpr Bitboard Column1 = 0x0101010101010101ULL;
constexpr Bitboard RowsToBits = 0x0102040810204080ULL;         // row k of column 1 -> bit 56 + k
constexpr Bitboard RowsToReversedBits = 0x8040201008040201ULL; // row k -> bit 63 - k

// The squares K, P0, ..., P6 of b as bits 0..7.
unsigned gather(const EdgeLine& g, Bitboard b) {
    if (g.column) { // one bit per row, gathered into the top byte by one multiplication
        Bitboard bits = ((b >> g.shift) & Column1) * (g.reversed ? RowsToReversedBits : RowsToBits);
        return static_cast<unsigned>(bits >> 56);
    }
    unsigned row = static_cast<unsigned>((b >> g.shift) & 0xff);
    return g.reversed ? ReversedBytes[row] : row;
}

Line lineOf(const EdgeLine& g, const DiscView& v) {
    Line l{gather(g, v.s), gather(g, v.o), 0};
    l.e = ~(l.s | l.o) & 0xffu;
    return l;
}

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

// An S disc on P0, its corner empty and no O move able to flip it.
int secureRules(const EdgeLine& g, const Line& l, const DiscView& v) {
    int score = 0;
    bool flagA = l.e & (l.s << 1) & (l.s >> 1) & P1toP5; // an empty Pk between two S discs
    if ((l.e & P(5)) && (l.s & P1toP4) == P1toP4) {
        bool innerO = holds(v.o, g.innerSquare), farXO = holds(v.o, g.farXSquare);
        if (innerO && farXO) {
            if (walkEndsOn(g, v.o, v.s)) score -= 200;
        } else if (holds(v.s, g.innerSquare)) {
            score -= 50;
            if (farXO)
                score -= 200;
            else if (holds(v.s, g.farXSquare))
                score -= 100;
        }
    }
    bool flagB = l.o & P(6);
    if (flagA || flagB) return score - 300;
    score -= 10;
    if (holds(v.o, g.farXSquare) && !holds(v.oExposed, g.farXSquare) && (l.e & P(5))) {
        int j = 4;
        while (j >= 1 && (l.o & P(j))) --j; // the first of P4, P3, P2, P1 not holding O
        if (j >= 1 && (l.e & P(j)) && (l.s & P(j - 1))) score -= 100;
    }
    return score;
}

// An S disc on P0, its corner empty, and some O move flips it.
int exposedRules(const Line& l) {
    unsigned occupied = l.s | l.o;
    bool a = (occupied & P1toP6) == P1toP6;
    unsigned run = static_cast<unsigned>(std::countr_one(occupied >> 2)); // occupied from P1 on
    unsigned prefix = ((1u << run) - 1) << 2;                             // the bits P1..P(run)
    bool b = l.o & prefix & (l.s >> 1) & P1toP5;                  // Pk O, P1..Pk occupied, P(k+1) S
    bool c = l.o & (l.e >> 1) & (l.o >> 2) & P1toP3;              // Pk O, P(k+1) empty, P(k+2) O
    bool d = l.o & (l.e >> 1) & (l.e >> 2) & (l.s >> 3) & P1toP3; // O, empty, empty, S
    bool e = l.o & P(6);
    return (a || b || c || d || e) ? -300 : -10;
}

// An O disc on P0, whatever its corner holds. The flags of the second rule (B and D when
// neither A nor C holds) only matter when A and C are false, so they are simply or-ed in.
int opponentRules(const EdgeLine& g, const Line& l, const DiscView& v) {
    bool a = holds(v.oExposed, g.squares[1]);
    bool c = l.s & P(6);
    bool b = ((l.e & P(1)) && (l.e & P(2)) && (l.s & P(3))) ||
             (l.o & (l.e >> 1) & (l.e >> 2) & (l.s >> 3) & (P(1) | P(2))); // O, empty, empty, S
    bool d = ((l.e & P(1)) && (l.o & P(2))) ||
             (l.o & (l.e >> 1) & (l.o >> 2) & P1toP4); // Pk O, P(k+1) empty, P(k+2) O
    int score = 0;
    if ((l.o & P1toP4) == P1toP4 && (l.e & P(5))) {
        bool innerS = holds(v.s, g.innerSquare), farXS = holds(v.s, g.farXSquare);
        if (innerS && farXS) {
            if (walkEndsOn(g, v.s, v.o)) score += 200;
        } else if (holds(v.o, g.innerSquare)) {
            score += 50;
            if (farXS)
                score += 200;
            else if (holds(v.o, g.farXSquare))
                score += 100;
        }
    }
    return score + ((a || b || c || d) ? 300 : 10);
}

} // namespace

EdgeLines edgeLinesOf(const CSquareTable& cSquares) {
    EdgeLines lines{};
    for (int i = 0; i < 8; ++i) {
        const CSquareEntry& c = cSquares[i];
        int dr = c.rowStep, dc = c.colStep;
        auto at = [&](int k) { return indexOf(c.square.row + k * dr, c.square.col + k * dc); };
        EdgeLine& g = lines[i];
        for (int k = -1; k <= 6; ++k) g.squares[k + 1] = static_cast<uint8_t>(at(k));
        int farRow = c.square.row + 6 * dr, farCol = c.square.col + 6 * dc; // P6, a corner
        int xRow = farRow + (farRow <= 4 ? 1 : -1), xCol = farCol + (farCol <= 4 ? 1 : -1);
        int innerRow = xRow - dr, innerCol = xCol - dc;
        g.farXSquare = static_cast<uint8_t>(indexOf(xRow, xCol));
        g.innerSquare = static_cast<uint8_t>(indexOf(innerRow, innerCol));
        g.column = dc == 0;
        g.reversed = (g.column ? dr : dc) < 0;
        g.shift = static_cast<uint8_t>(g.column ? c.square.col - 1 : 8 * (c.square.row - 1));
        g.inward = static_cast<uint8_t>(
            directionOf(innerRow - (c.square.row + 4 * dr), innerCol - (c.square.col + 4 * dc)));
    }
    return lines;
}

int edgeTerm(const EdgeLines& lines, const DiscView& v) {
    int term = 0;
    for (const EdgeLine& g : lines) {
        Bitboard p0 = bitAt(g.squares[1]);
        if (v.o & p0) {
            term += opponentRules(g, lineOf(g, v), v);
        } else if ((v.s & p0) && !holds(v.s | v.o, g.squares[0])) {
            term +=
                (v.sExposed & p0) ? exposedRules(lineOf(g, v)) : secureRules(g, lineOf(g, v), v);
        }
    }
    return term;
}

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
