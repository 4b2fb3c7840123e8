#pragma once
// Whether a side has any legal move: a move is legal when it encloses at least one opponent disc.

#include "board/board.h"

namespace flipdom {

// The number of opponent discs a disc of `side` on (row, col) encloses in direction d: the run of
// opponent discs from the neighbour on, when it ends at a disc of `side`; 0 when it ends at the
// edge or at an empty square. Bounds are tested before each read.
int enclosedRun(const Board& board, int row, int col, Direction d, int16_t side);

bool isLegalMove(const Board& board, int row, int col, int16_t side);
bool hasLegalMove(const Board& board, int16_t side);

} // namespace flipdom
