#include "board/legal.h"

namespace flipdom {

bool isLegalMove(const Board& board, int row, int col, Side side) {
    if (board.at(row, col) != Disc::Empty) return false;
    for (Direction d : Directions)
        if (enclosedRun(board, row, col, d, side) > 0) return true;
    return false;
}

bool hasLegalMove(const Board& board, Side side) {
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            if (isLegalMove(board, row, col, side)) return true;
    return false;
}

} // namespace flipdom
