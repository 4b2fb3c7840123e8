#pragma once

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// Announces the result by the plain disc counts of the final board and asks "Play again? (Y/N)".
// Returns true for Y (a new game from the restart point); N leaves for the exit pages.
bool endOfGame(platform::Machine& pc, const GameState& g);

} // namespace flipdom
