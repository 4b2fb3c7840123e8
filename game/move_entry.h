#pragma once
// The human's move: a cursor on the board moved with the arrow keys and accepted with Enter.

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// Prints the two-line prompt, then runs the cursor loop until Enter on an empty square and
// returns that square, with the cursor removed and left on it. Exit keys leave for the exit
// pages.
Square enterHumanMove(platform::Machine& pc, GameState& g);

// Restarts the turn's clock, then waits for Enter or an exit key.
void WaitForEnter(platform::Machine& pc, GameState& g);

} // namespace flipdom
