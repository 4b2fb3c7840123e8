#pragma once

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// The restart point: fresh game values, the Escape trap, the book and the tables, the
// questionnaire, the board screen, the title and the optional set-up.
void startGame(platform::Machine& pc, GameState& g);

} // namespace flipdom
