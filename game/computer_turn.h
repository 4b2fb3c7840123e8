#pragma once

#include "engine/player.h"
#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// The computer's turn: "Thinking....", the move source's answer, the move played and charged.
// Returns false when neither side can move (the game is over and nothing was played).
bool playComputerTurn(platform::Machine& pc, GameState& g, Player& player);

} // namespace flipdom
