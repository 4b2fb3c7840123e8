#include "game/set_up.h"

#include <optional>

#include "display/screen_layout.h"
#include "game/clocks.h"
#include "game/cursor_loop.h"

namespace flipdom {
namespace {

// The square content a set-up key places: B, b or 0 Black; W, w or Ctrl+Q White; Space empty.
std::optional<Disc> placedBy(platform::KeyCode key) {
    if (key.is('B') || key.is('b') || key.is('0')) return Disc::Black;
    if (key.is('W') || key.is('w') || key.is('\x11')) return Disc::White;
    if (key.is(' ')) return Disc::Empty;
    return std::nullopt;
}

// Set-up's keys for a key bar, and its done line (row 23, "Hit <ENTER> when done.") as the
// place a click finishes it.
std::vector<platform::KeyChoice> setUpAnswers(int cellHeight) {
    using Role = platform::KeyChoice::Role;
    return {{"B", {platform::Key::ofCharacter('B')}, Role::Other, {}, false},
            {"W", {platform::Key::ofCharacter('W')}, Role::Other, {}, false},
            {"Space", {platform::Key::ofCharacter(' ')}, Role::Other, {}, false},
            {"Enter",
             {platform::Key::ofCharacter('\r')},
             Role::Done,
             platform::textCells(layout::MessageRow, 6, 40, cellHeight),
             true},
            leaveChoice()};
}

} // namespace

void runPositionSetUp(platform::Machine& pc, GameState& g) {
    // The human moves first, whatever the colours; without a colour Black keeps the move, and
    // the game, which has no human side, is over at once.
    g.position.side = g.humanColour().value_or(Side::Black);
    pc.text.locate(layout::MessageRow, 1);
    pc.text.print("     Setup Mode - Hit <ENTER> when done.                          ", true);
    pc.text.print("     Position cursor. B for black, W for white, <Space> for empty.", true);
    g.clocks.start(readTime(pc.clock));
    g.cursor.startOnBoard();
    Square& at = g.cursor.square;
    Board& board = g.position.board;
    BoardDrawer drawer(pc.video, g.screen);
    const CursorOffer offer{platform::BoardCursor::Use::SetUp,
                            setUpAnswers(pc.video.height() / platform::Text::Rows)};
    CursorKeyLoop(pc, g.cursor, {board, g.screen, drawer}, offer, [&](platform::KeyCode key) {
        auto value = placedBy(key);
        if (!value) return;
        // The replacing draw wipes the marker with the old content; the marker goes back on.
        board.at(at.row, at.col) = *value;
        drawer.drawSquare(at.row, at.col, *value);
        showCursor(g.cursor, drawer);
    });
}

} // namespace flipdom
