#pragma once
// The record of the game being played, kept in games.ggf beside the game's own files. It opens
// when play begins (after a set-up, from the position set up), takes every move and pass as
// the mover's clock is charged, and is kept once: at the end of the game with its result, or
// with the result unknown when the player leaves for the exit pages. Nothing here changes what
// the game shows or does.

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

void openGameRecord(GameState& g);

// The move, or the pass (NoSquare), that g.sideToMove has just made, its clock already charged.
void recordMove(GameState& g, Square square);

// Appends the open record to games.ggf and closes it; finished: with the result on the board.
void keepGameRecord(platform::Machine& pc, GameState& g, bool finished);

} // namespace flipdom
