#pragma once
// The cursor on the board, shared by move entry and position set-up: an exclusive-or marker
// moved with the arrow keys, wrapping round the edges, until Enter.

#include <functional>
#include <vector>

#include "display/board_drawer.h"
#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

void removeCursor(Cursor& cursor, BoardDrawer& drawer);
void showCursor(Cursor& cursor, BoardDrawer& drawer);

// Enter, or the keypad's Enter as an extended key.
bool isEnterKey(platform::KeyCode key);

// The answer that leaves the game: Escape, which the game's Escape trap takes anywhere.
platform::KeyChoice leaveChoice();

// How the board loop is offered to the PC: `use` tells what Enter means (taking the square in
// move entry, ending set-up) and `answers` the other keys the screen takes.
struct CursorOffer {
    platform::BoardCursor::Use use = platform::BoardCursor::Use::ChooseSquare;
    std::vector<platform::KeyChoice> answers;
};

// The board the cursor moves over: its discs (which set-up offers to cycle), the screen it is
// drawn on and the drawer of its marker.
struct CursorBoard {
    const Board& board;
    const BoardScreen& screen;
    BoardDrawer& drawer;
};

// Shows the cursor on its square and polls the keyboard until Enter; every key other than
// the arrows and Enter goes to `otherKey`. Returns with the cursor removed.
void CursorKeyLoop(platform::Machine& pc, Cursor& cursor, const CursorBoard& on,
                   const CursorOffer& offer,
                   const std::function<void(platform::KeyCode)>& otherKey);

} // namespace flipdom
