#pragma once
// The cursor on the board, shared by move entry and position set-up: an exclusive-or marker
// moved with the arrow keys, wrapping round the edges, until Enter.

#include <functional>
#include <string>

#include "display/board_drawer.h"
#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

void removeCursor(GameState& g, BoardDrawer& drawer);
void showCursor(GameState& g, BoardDrawer& drawer);

// Enter, or the keypad's Enter as an extended key.
bool isEnterKey(const std::string& key);

// Shows the cursor on its square and polls the keyboard until Enter; every key other than
// the arrows and Enter goes to `otherKey`. Returns with the cursor removed. `use` tells the PC
// what Enter means here: taking the square (move entry) or ending the loop (set-up).
void CursorKeyLoop(platform::Machine& pc, GameState& g, BoardDrawer& drawer,
                   platform::BoardCursor::Use use,
                   const std::function<void(const std::string&)>& otherKey);

} // namespace flipdom
