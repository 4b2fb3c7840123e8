#pragma once

#include "engine/player.h"
#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// One game's turns, human and computer in turn, until the game is over (board full, or
// neither side can move), the computer's answered by `player`. Returns then, the final board in
// g.position.
void runTurnLoop(platform::Machine& pc, GameState& g, Player& player);

} // namespace flipdom
