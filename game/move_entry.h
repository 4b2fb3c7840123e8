#pragma once
// The human's move: a cursor on the board moved with the arrow keys and accepted with Enter.

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// Prints the two-line prompt, then runs the cursor loop until Enter on an empty square; leaves
// that square in moveRow, moveCol with the cursor removed. Exit keys leave for the exit pages.
void enterHumanMove(platform::Machine& pc, GameState& g);

// Restarts the turn's clock, then waits for Enter or an exit key.
void WaitForEnter(platform::Machine& pc, GameState& g);

} // namespace flipdom
