#pragma once
// Stable discs: discs that no sequence of moves can ever turn. A disc is safe along one of
// its four lines when the line is full (no move can be made on it), when it touches the edge
// across that line, or when its neighbour on the line is a stable disc of its colour (any run
// that turned it would have to turn the neighbour too). A disc safe along all four lines is
// stable; starting from none, the set grows from the corners and the full lines until it
// stops growing.

#include <array>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// The diagonals of each direction with three squares or more, as masks.
constexpr std::array<Bitboard, 22> makeDiagonalLines() {
    std::array<Bitboard, 22> lines{};
    int n = 0;
    for (int k = -5; k <= 5; ++k) { // column - row = k, and column + row = 7 + k
        Bitboard down = 0, up = 0;
        for (int r = 0; r < 8; ++r) {
            if (const int c = r + k; c >= 0 && c < 8) down |= bitAt(r * 8 + c);
            if (const int c = 7 + k - r; c >= 0 && c < 8) up |= bitAt(r * 8 + c);
        }
        lines[n++] = down;
        lines[n++] = up;
    }
    return lines;
}
inline constexpr auto DiagonalLines = makeDiagonalLines();

constexpr Bitboard Column1 = 0x0101010101010101ULL;
constexpr Bitboard EdgeColumns = 0x8181818181818181ULL;
constexpr Bitboard EdgeRows = 0xff000000000000ffULL;
constexpr Bitboard Border = EdgeColumns | EdgeRows;

// The squares whose row, column or diagonal of each direction is full (the squares on the
// diagonals of one or two squares lie on the border, which makes them safe along those anyway).
struct FullLines {
    Bitboard row;
    Bitboard column;
    Bitboard down; // the diagonal along which row and column grow together
    Bitboard up;
};

inline FullLines fullLinesOf(Bitboard filled) {
    Bitboard r = filled & (filled >> 4); // bit 8k ends up as the and of row k's eight bits
    r &= r >> 2;
    r &= r >> 1;
    Bitboard c = filled & (filled >> 32); // bit k ends up as the and of column k's eight bits
    c &= c >> 16;
    c &= c >> 8;
    Bitboard down = 0, up = 0;
    for (size_t i = 0; i < DiagonalLines.size(); i += 2) { // down and up lines alternate
        if ((filled & DiagonalLines[i]) == DiagonalLines[i]) down |= DiagonalLines[i];
        if ((filled & DiagonalLines[i + 1]) == DiagonalLines[i + 1]) up |= DiagonalLines[i + 1];
    }
    return {(r & Column1) * 0xff, (c & 0xff) * Column1, down, up};
}

// The stable discs of `own`, where `filled` holds every disc of both sides.
inline Bitboard stableDiscs(Bitboard own, Bitboard filled) {
    const FullLines full = fullLinesOf(filled);
    Bitboard stable = 0;
    for (;;) {
        const Bitboard row =
            full.row | EdgeColumns | ((stable << 1) & NotColumn1) | ((stable >> 1) & NotColumn8);
        const Bitboard column = full.column | EdgeRows | (stable << 8) | (stable >> 8);
        const Bitboard down =
            full.down | Border | ((stable << 9) & NotColumn1) | ((stable >> 9) & NotColumn8);
        const Bitboard up =
            full.up | Border | ((stable << 7) & NotColumn8) | ((stable >> 7) & NotColumn1);
        const Bitboard next = own & row & column & down & up;
        if (next == stable) return stable;
        stable = next;
    }
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
