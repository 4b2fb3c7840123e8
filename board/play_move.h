#pragma once
// A move in the real game: the disc is placed and the enclosed discs flipped, each changed
// square reported to the display at once, in the order the player sees as the move's animation.
// And the same move on a copy of the board, as the computer player looks ahead.

#include <optional>

#include "board/board.h"

namespace flipdom {

// The display's side of a move: draw one square with its new content.
class SquareDrawer {
  public:
    virtual ~SquareDrawer() = default;
    virtual void drawSquare(int row, int col, Disc value) = 0;
};

// Plays `side` at (row, col), an empty square. Walks the eight directions in order; for each
// that encloses opponent discs it draws the new disc, then the flipped discs nearest first.
// Returns moveApplied: false (nothing changed or drawn) when no direction encloses anything.
bool PlayMove(Board& board, int row, int col, Side side, SquareDrawer& drawer);

// The board after `side` plays at (row, col), an empty square, with nothing drawn; nothing when
// the move encloses no disc. The search and the solver make every move of their trees here.
std::optional<Board> boardAfterMove(const Board& board, int row, int col, Side side);

} // namespace flipdom
