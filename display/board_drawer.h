#pragma once
// Drawing single squares of the board with the images captured when the screen was built.

#include "board/play_move.h"
#include "display/board_screen.h"

namespace flipdom {

// The SquareDrawer that PlayMove reports to, and the cursor of move entry and set-up.
class BoardDrawer : public SquareDrawer {
  public:
    BoardDrawer(platform::Video& video, const BoardScreen& screen);

    // Replaces the square with the White, Black or empty image for `value`.
    void drawSquare(int row, int col, Disc value) override;

    // Draws the cursor with exclusive-or: the first call shows it, the second removes it.
    void toggleCursor(int row, int col);

  private:
    platform::Video& video_;
    const BoardScreen& screen_;
};

} // namespace flipdom
