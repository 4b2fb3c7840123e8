#pragma once
// The result of a finished game as the Othello world counts it (the servers, the other engines
// and tournament rules): squares left empty when neither side can move go to the winner, and a
// drawn game's empty squares are split. The game itself counts them for nobody, on its screens
// and in its computer's choices; its records and the tool's values use this count.

#include "board/board.h"

namespace flipdom::records {

// Black's discs minus White's, the empty squares added to the winner's side.
int worldMargin(const Board& board);

// The same margin seen from `side`.
inline int worldMargin(const Board& board, Side side) {
    return side == Side::Black ? worldMargin(board) : -worldMargin(board);
}

} // namespace flipdom::records
