#pragma once
// Boards as 64-bit masks for the fast computer player. Square (row, column) is bit
// (row - 1) * 8 + (column - 1), the index of Board::cells: a1 = (1, 1) is bit 0, h8 bit 63.
// A north step (row - 1) is a shift right by 8, an east step (column + 1) a shift left by 1.

#include <bit>
#include <cstdint>

#include "board/board.h"
#include "engine/fast/kernel_namespace.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

using Bitboard = uint64_t;

constexpr Bitboard NotColumn1 = 0xfefefefefefefefeULL; // clears what wrapped into column 1
constexpr Bitboard NotColumn8 = 0x7f7f7f7f7f7f7f7fULL; // clears what wrapped into column 8
constexpr Bitboard InnerColumns = NotColumn1 & NotColumn8;
constexpr Bitboard CornerSquares = 0x8100000000000081ULL;
constexpr Bitboard XSquares = 0x0042000000004200ULL; // (2,2), (2,7), (7,2), (7,7)

constexpr Bitboard bitAt(int index) {
    return Bitboard{1} << index;
}
constexpr int indexOf(int row, int col) {
    return (row - 1) * 8 + (col - 1);
}
inline int popCount(Bitboard b) {
    return std::popcount(b);
}
inline int lowestIndex(Bitboard b) {
    return std::countr_zero(b);
}

// The whole board as seen by one side: its own discs and the other side's.
struct SidePair {
    Bitboard own;
    Bitboard other;
};

inline Bitboard emptyOf(const SidePair& p) {
    return ~(p.own | p.other);
}

// One step of every bit in direction d of Directions (0 north, then clockwise). A step with a
// column change masks off the bits that wrapped around to the far column.
constexpr Bitboard shiftToward(Bitboard b, int d) {
    switch (d) {
    case 0: return b >> 8;
    case 1: return (b >> 7) & NotColumn1;
    case 2: return (b << 1) & NotColumn1;
    case 3: return (b << 9) & NotColumn1;
    case 4: return b << 8;
    case 5: return (b << 7) & NotColumn8;
    case 6: return (b >> 1) & NotColumn8;
    default: return (b >> 9) & NotColumn8;
    }
}

// The discs of `side` on a game board, and the board back from a pair.
Bitboard discsOf(const Board& board, Side side);
SidePair sidesOf(const Board& board, Side side);
Board boardOf(const SidePair& p, Side side);

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
