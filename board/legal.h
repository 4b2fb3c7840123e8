#pragma once
// Whether a side has any legal move: a move is legal when it encloses at least one opponent disc.

#include "board/board.h"

namespace flipdom {

// The number of opponent discs a disc of `side` on (row, col) encloses in direction d: the run of
// opponent discs from the neighbour on, when it ends at a disc of `side`; 0 when it ends at the
// edge or at an empty square. Bounds are tested before each read. This is the one walk along a
// line: the game's moves, the legal-move tests and the computer's look-ahead all go through it.
inline int enclosedRun(const Board& board, int row, int col, Direction d, Side side) {
    const Disc own = discOf(side), other = discOf(opponentOf(side));
    int r = row + d.rowStep, c = col + d.colStep, n = 0;
    while (onBoard(r, c) && board.at(r, c) == other) {
        ++n;
        r += d.rowStep;
        c += d.colStep;
    }
    return n > 0 && onBoard(r, c) && board.at(r, c) == own ? n : 0;
}

bool isLegalMove(const Board& board, int row, int col, Side side);
bool hasLegalMove(const Board& board, Side side);

} // namespace flipdom
