#include "game/cursor_loop.h"

namespace flipdom {
namespace {

int16_t wrap(int value) {
    return static_cast<int16_t>(value < 1 ? 8 : value > 8 ? 1 : value);
}

// Moves the cursor for an arrow key; false for any other key.
bool moveCursorByKey(platform::KeyCode key, Cursor& cursor, BoardDrawer& drawer) {
    using platform::ScanCode;
    int rowStep = key.is(ScanCode::Up) ? -1 : key.is(ScanCode::Down) ? 1 : 0;
    int colStep = key.is(ScanCode::Left) ? -1 : key.is(ScanCode::Right) ? 1 : 0;
    if (rowStep == 0 && colStep == 0) return false;
    removeCursor(cursor, drawer);
    cursor.square.row = wrap(cursor.square.row + rowStep);
    cursor.square.col = wrap(cursor.square.col + colStep);
    showCursor(cursor, drawer);
    return true;
}

// The set-up key that puts the next content of the cycle empty, Black, White on a square.
char nextContentKey(Disc square) {
    return square == Disc::Empty ? 'B' : square == Disc::Black ? 'W' : ' ';
}

// The board as the screen offers it while the cursor loop polls.
platform::BoardCursor boardCursor(Square cursor, const CursorBoard& on,
                                  platform::BoardCursor::Use use) {
    const GeometryRow& geometry = on.screen.geometry;
    platform::BoardCursor board{geometry.originX,
                                geometry.stepX,
                                geometry.originY,
                                geometry.stepY,
                                cursor.row,
                                cursor.col,
                                use,
                                {}};
    if (use == platform::BoardCursor::Use::SetUp)
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col)
                board.nextContent[static_cast<std::size_t>((row - 1) * 8 + col - 1)] =
                    nextContentKey(on.board.at(row, col));
    return board;
}

} // namespace

void removeCursor(Cursor& cursor, BoardDrawer& drawer) {
    if (cursor.shown) drawer.toggleCursor(cursor.square.row, cursor.square.col);
    cursor.shown = false;
}

void showCursor(Cursor& cursor, BoardDrawer& drawer) {
    drawer.toggleCursor(cursor.square.row, cursor.square.col);
    cursor.shown = true;
}

platform::KeyChoice leaveChoice() {
    return {"Esc", {platform::Key::escapeKey()}, platform::KeyChoice::Role::Leave, {}, false};
}

bool isEnterKey(platform::KeyCode key) {
    return key.is(platform::ScanCode::Enter) || key.is('\r');
}

void CursorKeyLoop(platform::Machine& pc, Cursor& cursor, const CursorBoard& on,
                   const CursorOffer& offer,
                   const std::function<void(platform::KeyCode)>& otherKey) {
    removeCursor(cursor, on.drawer);
    showCursor(cursor, on.drawer);
    platform::Accepting accepting(pc.screenInput);
    for (;;) {
        accepting.update({boardCursor(cursor.square, on, offer.use), offer.answers});
        const std::optional<platform::KeyCode> key = pc.keyboard.poll();
        if (!key || moveCursorByKey(*key, cursor, on.drawer)) continue;
        if (isEnterKey(*key)) {
            removeCursor(cursor, on.drawer);
            return;
        }
        otherKey(*key);
    }
}

} // namespace flipdom
