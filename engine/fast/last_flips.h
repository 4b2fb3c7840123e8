#pragma once
// The discs a move on the last empty square turns, counted without finding them. When every
// other square is taken, each square that is not the mover's holds the opponent, so what a
// move turns along a line depends only on where the mover's own discs lie on it: the four
// lines through the square are read as bytes, and a table gives the count for each.

#include <array>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// Entry [i][own]: the discs turned on a line of eight squares by a move at position i, when
// `own` marks the mover's discs and every other square of the line but i is the opponent's.
// Both ways the run of opponent discs counts when an own disc closes it.
constexpr std::array<std::array<uint8_t, 256>, 8> makeLineFlipCounts() {
    std::array<std::array<uint8_t, 256>, 8> counts{};
    for (int i = 0; i < 8; ++i)
        for (int own = 0; own < 256; ++own) {
            int n = 0;
            int j = i + 1;
            while (j < 8 && !(own >> j & 1)) ++j;
            if (j < 8) n += j - i - 1;
            j = i - 1;
            while (j >= 0 && !(own >> j & 1)) --j;
            if (j >= 0) n += i - j - 1;
            counts[i][own] = static_cast<uint8_t>(n);
        }
    return counts;
}
inline constexpr auto LineFlipCounts = makeLineFlipCounts();

// The two diagonals through each square: the one along which row and column grow together
// and the other one.
struct Diagonals {
    Bitboard down;
    Bitboard up;
};
constexpr std::array<Diagonals, 64> makeDiagonals() {
    std::array<Diagonals, 64> d{};
    for (int s = 0; s < 64; ++s)
        for (int t = 0; t < 64; ++t) {
            if (t / 8 - s / 8 == t % 8 - s % 8) d[s].down |= bitAt(t);
            if (t / 8 - s / 8 == s % 8 - t % 8) d[s].up |= bitAt(t);
        }
    return d;
}
inline constexpr auto DiagonalsOf = makeDiagonals();

constexpr Bitboard Column1Squares = 0x0101010101010101ULL;
// Multiplying column 1 by this gathers its rows 1..8 into bits 56..63 in order.
constexpr Bitboard ColumnToTopByte = 0x0102040810204080ULL;
// Multiplying a set of squares in distinct columns by this gathers them, by column, into
// bits 56..63: the bytes are summed, and no two squares share a bit.
constexpr Bitboard ColumnsToTopByte = 0x0101010101010101ULL;

// The discs `own` turns by playing on s, the only empty square of the board. Squares off a
// short diagonal read as the opponent's: they lie beyond its end, where no own disc can
// close a run.
inline int lastMoveFlips(int s, Bitboard own) {
    const int row = s >> 3, col = s & 7;
    const auto line = [](Bitboard b) { return static_cast<unsigned>(b >> 56); };
    return LineFlipCounts[col][(own >> (8 * row)) & 0xff] +
           LineFlipCounts[row][line(((own >> col) & Column1Squares) * ColumnToTopByte)] +
           LineFlipCounts[col][line((own & DiagonalsOf[s].down) * ColumnsToTopByte)] +
           LineFlipCounts[col][line((own & DiagonalsOf[s].up) * ColumnsToTopByte)];
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
