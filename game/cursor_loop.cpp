#include "game/cursor_loop.h"

namespace flipdom {
namespace {

int16_t wrap(int value) {
    return static_cast<int16_t>(value < 1 ? 8 : value > 8 ? 1 : value);
}

// Moves the cursor for an arrow key; false for any other key.
bool moveCursorByKey(platform::KeyCode key, GameState& g, BoardDrawer& drawer) {
    using platform::ScanCode;
    int rowStep = key.is(ScanCode::Up) ? -1 : key.is(ScanCode::Down) ? 1 : 0;
    int colStep = key.is(ScanCode::Left) ? -1 : key.is(ScanCode::Right) ? 1 : 0;
    if (rowStep == 0 && colStep == 0) return false;
    removeCursor(g, drawer);
    g.cursor.row = wrap(g.cursor.row + rowStep);
    g.cursor.col = wrap(g.cursor.col + colStep);
    showCursor(g, drawer);
    return true;
}

// The set-up key that puts the next content of the cycle empty, Black, White on a square.
char nextContentKey(int16_t square) {
    return square == Empty ? 'B' : square == BlackDisc ? 'W' : ' ';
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
    return {"Esc",
            {platform::Key{platform::KeyCode::ofCharacter('\x1b'), true}},
            platform::KeyChoice::Role::Leave,
            {},
            false};
}

bool isEnterKey(platform::KeyCode key) {
    return key.is(platform::ScanCode::Enter) || key.is('\r');
}

void CursorKeyLoop(platform::Machine& pc, GameState& g, BoardDrawer& drawer,
                   const CursorOffer& offer,
                   const std::function<void(platform::KeyCode)>& otherKey) {
    removeCursor(g, drawer);
    showCursor(g, drawer);
    platform::Accepting accepting(pc.screenInput);
    for (;;) {
        accepting.update({boardCursor(g, offer.use), offer.answers});
        const std::optional<platform::KeyCode> key = pc.keyboard.poll();
        if (!key || moveCursorByKey(*key, g, drawer)) continue;
        if (isEnterKey(*key)) {
            removeCursor(g, drawer);
            return;
        }
        otherKey(*key);
    }
}

} // namespace flipdom
