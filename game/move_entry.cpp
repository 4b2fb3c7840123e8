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

Square enterHumanMove(platform::Machine& pc, GameState& g) {
    printPrompt(pc.text, g.humanColour.value_or(Side::Black));
    if (g.cursor.row == 0) g.cursor.row = 4;
    if (g.cursor.col == 0) g.cursor.col = 4;
    BoardDrawer drawer(pc.video, g.screen);
    // An occupied square is refused silently: the cursor comes back on it.
    const CursorOffer offer{platform::BoardCursor::Use::ChooseSquare, {leaveChoice()}};
    do CursorKeyLoop(pc, g, drawer, offer, leaveOnExitKey);
    while (g.board.at(g.cursor.row, g.cursor.col) != Empty);
    return g.cursor;
}

void WaitForEnter(platform::Machine& pc, GameState& g) {
    startClock(pc, g);
    BoardDrawer drawer(pc.video, g.screen);
    platform::Accepting accepting(pc.screenInput, {platform::KeyWait::Enter, {leaveChoice()}});
    for (;;) {
        const std::optional<platform::KeyCode> key = pc.keyboard.poll();
        if (!key) continue;
        if (isEnterKey(*key)) {
            removeCursor(g, drawer);
            return;
        }
        leaveOnExitKey(*key);
    }
}

} // namespace flipdom
