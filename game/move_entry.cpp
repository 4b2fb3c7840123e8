#include "game/move_entry.h"

#include "game/clocks.h"
#include "game/exits.h"
#include "game/padded.h"

namespace flipdom {
namespace {

// Extended keys arrive as the character 0 followed by the scan code.
std::string extended(char scan) {
    return std::string{'\0', scan};
}

const std::string UpKey = extended(72), RightKey = extended(77), DownKey = extended(80),
                  LeftKey = extended(75), KeypadEnter = extended(28), EscapeScan = extended(1);

bool isExitKey(const std::string& key) {
    return key == EscapeScan || key == "\x1b" || key == "q";
}

int16_t wrap(int value) {
    return static_cast<int16_t>(value < 1 ? 8 : value > 8 ? 1 : value);
}

void printPrompt(platform::Text& text, int16_t humanColour) {
    text.print("     Your move, ");
    text.print(humanColour == White ? padded("White", 55) : padded("Black", 46), true);
    text.print("     Position cursor and <ENTER>, Hit <ESC> or <Q> to exit              ", true);
}

// The cursor loop of move entry: returns once Enter was pressed (cursor removed).
void CursorKeyLoop(platform::Machine& pc, GameState& g, BoardDrawer& drawer) {
    removeCursor(g, drawer);
    showCursor(g, drawer);
    for (;;) {
        std::string key = pc.keyboard.poll();
        if (moveCursorByKey(key, g, drawer)) continue;
        if (isEnterKey(key)) {
            removeCursor(g, drawer);
            return;
        }
        if (isExitKey(key)) throw ExitToPages{};
    }
}

} // namespace

void removeCursor(GameState& g, BoardDrawer& drawer) {
    if (g.cursorShown) drawer.toggleCursor(g.moveRow, g.moveCol);
    g.cursorShown = false;
}

void showCursor(GameState& g, BoardDrawer& drawer) {
    drawer.toggleCursor(g.moveRow, g.moveCol);
    g.cursorShown = true;
}

bool moveCursorByKey(const std::string& key, GameState& g, BoardDrawer& drawer) {
    int rowStep = key == UpKey ? -1 : key == DownKey ? 1 : 0;
    int colStep = key == LeftKey ? -1 : key == RightKey ? 1 : 0;
    if (rowStep == 0 && colStep == 0) return false;
    removeCursor(g, drawer);
    g.moveRow = wrap(g.moveRow + rowStep);
    g.moveCol = wrap(g.moveCol + colStep);
    showCursor(g, drawer);
    return true;
}

bool isEnterKey(const std::string& key) {
    return key == KeypadEnter || key == "\r";
}

void enterHumanMove(platform::Machine& pc, GameState& g) {
    printPrompt(pc.text, g.humanColour);
    if (g.moveRow == 0) g.moveRow = 4;
    if (g.moveCol == 0) g.moveCol = 4;
    BoardDrawer drawer(pc.video, g.screen);
    // An occupied square is refused silently: the cursor comes back on it.
    do CursorKeyLoop(pc, g, drawer);
    while (g.board.at(g.moveRow, g.moveCol) != Empty);
}

void WaitForEnter(platform::Machine& pc, GameState& g) {
    startClock(pc, g);
    BoardDrawer drawer(pc.video, g.screen);
    for (;;) {
        std::string key = pc.keyboard.poll();
        if (isEnterKey(key)) {
            removeCursor(g, drawer);
            return;
        }
        if (isExitKey(key)) throw ExitToPages{};
    }
}

} // namespace flipdom
