#pragma once

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// One game's turns, human and computer in turn, until the game is over (board full, or
// neither side can move). Returns then, with the final counts in the state.
void runTurnLoop(platform::Machine& pc, GameState& g);

} // namespace flipdom
