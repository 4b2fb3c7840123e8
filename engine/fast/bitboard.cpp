#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

Bitboard discsOf(const Board& board, Side side) {
    Bitboard b = 0;
    for (int i = 0; i < 64; ++i)
        if (board.cells[i] == discOf(side)) b |= bitAt(i);
    return b;
}

SidePair sidesOf(const Board& board, Side side) {
    return {discsOf(board, side), discsOf(board, opponentOf(side))};
}

Board boardOf(const SidePair& p, Side side) {
    Board board;
    for (int i = 0; i < 64; ++i) {
        if (p.own & bitAt(i)) board.cells[i] = discOf(side);
        if (p.other & bitAt(i)) board.cells[i] = discOf(opponentOf(side));
    }
    return board;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
