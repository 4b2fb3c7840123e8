#pragma once

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// The disc counts of both players at column 67, drawn at the top of every turn; leaves the text
// cursor at row 13, column 67 for the clocks.
void drawSidePanel(platform::Machine& pc, const GameState& g);

} // namespace flipdom
