#pragma once
// Whether a side has any legal move: a move is legal when it encloses at least one opponent disc.

#include "board/board.h"

namespace flipdom {

bool isLegalMove(const Board& board, int row, int col, int16_t side);
bool hasLegalMove(const Board& board, int16_t side);

} // namespace flipdom
