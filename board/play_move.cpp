#include "board/play_move.h"

#include <cassert>

#include "board/legal.h"

namespace flipdom {

bool PlayMove(Board& board, int row, int col, Side side, SquareDrawer& drawer) {
    assert(board.at(row, col) == Disc::Empty);
    const Disc disc = discOf(side);
    bool moveApplied = false;
    for (Direction d : Directions) {
        int n = enclosedRun(board, row, col, d, side);
        if (n == 0) continue;
        board.at(row, col) = disc;
        drawer.drawSquare(row, col, disc);
        for (int k = 1; k <= n; ++k) {
            int r = row + k * d.rowStep, c = col + k * d.colStep;
            board.at(r, c) = disc;
            drawer.drawSquare(r, c, disc);
        }
        moveApplied = true;
    }
    return moveApplied;
}

std::optional<Board> boardAfterMove(const Board& board, int row, int col, Side side) {
    assert(board.at(row, col) == Disc::Empty);
    const Disc disc = discOf(side);
    std::optional<Board> after;
    for (Direction d : Directions) {
        const int n = enclosedRun(board, row, col, d, side);
        if (n == 0) continue;
        if (!after) {
            after = board;
            after->at(row, col) = disc;
        }
        for (int k = 1; k <= n; ++k) after->at(row + k * d.rowStep, col + k * d.colStep) = disc;
    }
    return after;
}

} // namespace flipdom
