#include "game/cursor_loop.h"

#include "game/keys.h"

namespace flipdom {
namespace {

int16_t wrap(int value) {
    return static_cast<int16_t>(value < 1 ? 8 : value > 8 ? 1 : value);
}

// Moves the cursor for an arrow key; false for any other key.
bool moveCursorByKey(const std::string& key, GameState& g, BoardDrawer& drawer) {
    int rowStep = key == UpKey ? -1 : key == DownKey ? 1 : 0;
    int colStep = key == LeftKey ? -1 : key == RightKey ? 1 : 0;
    if (rowStep == 0 && colStep == 0) return false;
    removeCursor(g, drawer);
    g.cursor.row = wrap(g.cursor.row + rowStep);
    g.cursor.col = wrap(g.cursor.col + colStep);
    showCursor(g, drawer);
    return true;
}

// The set-up key that puts the next content of the cycle empty, Black, White on a square.
char nextContentKey(Disc square) {
    return square == Disc::Empty ? 'B' : square == Disc::Black ? 'W' : ' ';
}

// The board as the screen offers it while the cursor loop polls.
platform::BoardCursor boardCursor(const GameState& g, platform::BoardCursor::Use use) {
    const GeometryRow& geometry = g.screen.geometry;
    platform::BoardCursor board{geometry.originX,
                                geometry.stepX,
                                geometry.originY,
                                geometry.stepY,
                                g.cursor.row,
                                g.cursor.col,
                                use,
                                {}};
    if (use == platform::BoardCursor::Use::SetUp)
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col)
                board.nextContent[static_cast<std::size_t>((row - 1) * 8 + col - 1)] =
                    nextContentKey(g.board.at(row, col));
    return board;
}

} // namespace

void removeCursor(GameState& g, BoardDrawer& drawer) {
    if (g.cursorShown) drawer.toggleCursor(g.cursor.row, g.cursor.col);
    g.cursorShown = false;
}

void showCursor(GameState& g, BoardDrawer& drawer) {
    drawer.toggleCursor(g.cursor.row, g.cursor.col);
    g.cursorShown = true;
}

platform::KeyChoice leaveChoice() {
    return {"Esc", {platform::Key{"\x1b", true}}, platform::KeyChoice::Role::Leave, {}, false};
}

bool isEnterKey(const std::string& key) {
    return key == KeypadEnterKey || key == "\r";
}

void CursorKeyLoop(platform::Machine& pc, GameState& g, BoardDrawer& drawer,
                   const CursorOffer& offer,
                   const std::function<void(const std::string&)>& otherKey) {
    removeCursor(g, drawer);
    showCursor(g, drawer);
    platform::Accepting accepting(pc.screenInput);
    for (;;) {
        accepting.update({boardCursor(g, offer.use), offer.answers});
        std::string key = pc.keyboard.poll();
        if (moveCursorByKey(key, g, drawer)) continue;
        if (isEnterKey(key)) {
            removeCursor(g, drawer);
            return;
        }
        otherKey(key);
    }
}

} // namespace flipdom
