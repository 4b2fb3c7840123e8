#pragma once
// The human's move: a cursor on the board moved with the arrow keys and accepted with Enter.

#include <optional>

#include "game/cursor_loop.h"

namespace flipdom {

// Prints the two-line prompt (without a colour the human is asked as Black), then runs the
// cursor loop until Enter on an empty square and returns that square, with the cursor removed
// and left on it. Exit keys leave for the exit pages.
Square enterHumanMove(platform::Machine& pc, std::optional<Side> human, Cursor& cursor,
                      const CursorBoard& on);

// Restarts the turn's clock, then waits for Enter or an exit key.
void WaitForEnter(platform::Machine& pc, Clocks& clocks);

} // namespace flipdom
