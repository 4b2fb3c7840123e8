#pragma once

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// Lets the human edit the starting position square by square until Enter; the human then
// moves first, whatever the colours.
void runPositionSetUp(platform::Machine& pc, GameState& g);

} // namespace flipdom
