#include "board/play_move.h"

namespace flipdom {
namespace {

// Number of opponent discs enclosed from (row, col) in one direction; 0 when the run of
// opponent discs ends at the edge or at an empty square. Bounds are tested before each read.
int enclosedRun(const Board& board, int row, int col, Direction d, int16_t side) {
    int r = row + d.rowStep, c = col + d.colStep, n = 0;
    while (onBoard(r, c) && board.at(r, c) == -side) {
        ++n;
        r += d.rowStep;
        c += d.colStep;
    }
    return onBoard(r, c) && board.at(r, c) == side ? n : 0;
}

} // namespace

bool PlayMove(Board& board, int row, int col, int16_t side, SquareDrawer& drawer) {
    bool moveApplied = false;
    for (Direction d : Directions) {
        int n = enclosedRun(board, row, col, d, side);
        if (n == 0) continue;
        board.at(row, col) = side;
        drawer.drawSquare(row, col, side);
        for (int k = 1; k <= n; ++k) {
            int r = row + k * d.rowStep, c = col + k * d.colStep;
            board.at(r, c) = side;
            drawer.drawSquare(r, c, side);
        }
        moveApplied = true;
    }
    return moveApplied;
}

} // namespace flipdom
