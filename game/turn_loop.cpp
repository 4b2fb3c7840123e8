#include "game/turn_loop.h"

#include <cassert>

#include "board/legal.h"
#include "board/play_move.h"
#include "display/board_drawer.h"
#include "display/screen_layout.h"
#include "game/board_count.h"
#include "game/clocks.h"
#include "game/computer_turn.h"
#include "game/game_record.h"
#include "game/move_entry.h"
#include "game/padded.h"
#include "game/side_panel.h"

namespace flipdom {
namespace {

// Whether the side has a legal move; a colour that is none has none.
bool canMove(const Board& board, std::optional<Side> side) {
    return side && hasLegalMove(board, *side);
}

// The human must pass: the message, then Enter hands the turn to the computer.
void humanPasses(platform::Machine& pc, Clocks& clocks) {
    pc.text.print(padded("No move available", 57), true);
    pc.text.print(padded("Computer's move - Hit <ENTER> to continue", 57), true);
    WaitForEnter(pc, clocks);
}

// After a set-up the human may have no legal move without the computer having reported it:
// then the human passes like after the computer's report, or the game is over when neither
// side can move. Returns false for a finished game.
bool humanTurn(platform::Machine& pc, GameState& g) {
    const PassCode passCode = g.computer.passCode;
    records::GamePosition& position = g.position;
    bool mustPass =
        passCode == PassCode::HumanMustPass || !canMove(position.board, g.humanColour());
    if (mustPass && passCode != PassCode::HumanMustPass &&
        !canMove(position.board, g.computerColour()))
        return false;
    pc.text.setWindow(layout::MessageRow, layout::MessageWindowBottom);
    pc.text.locate(layout::MessageRow, 1);
    BoardDrawer drawer(pc.video, g.screen);
    Square move; // a pass is no square, and the cursor forgets its own
    if (mustPass) {
        humanPasses(pc, g.clocks);
        g.cursor.square = NoSquare;
    } else {
        move = enterHumanMove(pc, g.humanColour(), g.cursor, {position.board, g.screen, drawer});
    }
    g.clocks.charge(position.side, readTime(pc.clock));
    // A square that turns no disc is refused with a beep, the turn still the human's.
    if (!move.isNone() && !PlayMove(position.board, move.row, move.col, position.side, drawer)) {
        pc.speaker.beep();
        return true;
    }
    recordMove(*g.record, position.board, {position.side, move, g.clocks.used(position.side)});
    position.side = opponentOf(position.side);
    return true;
}

} // namespace

void runTurnLoop(platform::Machine& pc, GameState& g, Player& player) {
    for (;;) {
        assert(!brokenInvariant(g));
        pc.keyboard.checkEscape();
        const BoardCount count = countBoard(g.position.board, g.tables.squareOrder);
        drawSidePanel(pc.text, g.path.ega(), count.discs, g.humanColour());
        if (count.empties.count == 0) return;
        showClocks(pc.text, g.path.ega(), g.clocks);
        g.clocks.start(readTime(pc.clock));
        bool goesOn = g.position.side == g.computerColour() ? playComputerTurn(pc, g, player)
                                                            : humanTurn(pc, g);
        if (!goesOn) return;
    }
}

} // namespace flipdom
