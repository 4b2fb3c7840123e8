#pragma once

#include "board/count_and_list.h"
#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// The computer's turn: "Thinking....", the move source's answer, the move played and charged.
// `empties` are the empty squares as the turn's count listed them. Returns false when neither
// side can move (the game is over and nothing was played).
bool playComputerTurn(platform::Machine& pc, GameState& g, const EmptySquares& empties);

} // namespace flipdom
