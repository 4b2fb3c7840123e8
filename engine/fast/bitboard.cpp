#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

Bitboard discsOf(const Board& board, int16_t side) {
    Bitboard b = 0;
    for (int i = 0; i < 64; ++i)
        if (board.cells[i] == side) b |= bitAt(i);
    return b;
}

SidePair sidesOf(const Board& board, int16_t side) {
    return {discsOf(board, side), discsOf(board, static_cast<int16_t>(-side))};
}

Board boardOf(const SidePair& p, int16_t side) {
    Board board;
    for (int i = 0; i < 64; ++i) {
        if (p.own & bitAt(i)) board.cells[i] = side;
        if (p.other & bitAt(i)) board.cells[i] = static_cast<int16_t>(-side);
    }
    return board;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
