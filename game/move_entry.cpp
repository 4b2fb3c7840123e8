#include "game/move_entry.h"

#include "game/clocks.h"
#include "game/cursor_loop.h"
#include "game/exits.h"
#include "game/padded.h"

namespace flipdom {
namespace {

// Escape (as a character or as the extended scan code 1) and the small q leave the game; the
// capital Q does nothing.
void leaveOnExitKey(platform::KeyCode key) {
    if (key.is(platform::ScanCode::Escape) || key.is('\x1b') || key.is('q')) throw ExitToPages{};
}

void printPrompt(platform::Text& text, Side human) {
    text.print("     Your move, ");
    text.print(human == Side::White ? padded("White", 55) : padded("Black", 46), true);
    text.print("     Position cursor and <ENTER>, Hit <ESC> or <Q> to exit              ", true);
}

} // namespace

Square enterHumanMove(platform::Machine& pc, std::optional<Side> human, Cursor& cursor,
                      const CursorBoard& on) {
    printPrompt(pc.text, human.value_or(Side::Black));
    cursor.startOnBoard();
    // An occupied square is refused silently: the cursor comes back on it.
    const CursorOffer offer{platform::BoardCursor::Use::ChooseSquare, {leaveChoice()}};
    do CursorKeyLoop(pc, cursor, on, offer, leaveOnExitKey);
    while (on.board.at(cursor.square.row, cursor.square.col) != Disc::Empty);
    return cursor.square;
}

// The cursor is hidden at the top of every turn, so there is none to remove here.
void WaitForEnter(platform::Machine& pc, Clocks& clocks) {
    clocks.start(readTime(pc.clock));
    platform::Accepting accepting(pc.screenInput, {platform::KeyWait::Enter, {leaveChoice()}});
    for (;;) {
        const std::optional<platform::KeyCode> key = pc.keyboard.poll();
        if (!key) continue;
        if (isEnterKey(*key)) return;
        leaveOnExitKey(*key);
    }
}

} // namespace flipdom
