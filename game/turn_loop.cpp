#include "game/turn_loop.h"

#include "board/legal.h"
#include "board/play_move.h"
#include "display/board_drawer.h"
#include "display/screen_layout.h"
#include "game/clocks.h"
#include "game/computer_turn.h"
#include "game/game_record.h"
#include "game/move_entry.h"
#include "game/padded.h"
#include "game/side_panel.h"

namespace flipdom {
namespace {

void countDiscs(GameState& g) {
    DiscCounts counts = countAndList(g.board, g.tables.squareOrder, g.empties);
    g.whiteCount = counts.white;
    g.blackCount = counts.black;
}

// Whether the side has a legal move; a colour that is none has none.
bool canMove(const Board& board, std::optional<Side> side) {
    return side && hasLegalMove(board, discValue(*side));
}

// The human must pass: the message, then Enter hands the turn to the computer. The pass is
// no square, and the cursor forgets its own.
Square humanPasses(platform::Machine& pc, GameState& g) {
    pc.text.print(padded("No move available", 57), true);
    pc.text.print(padded("Computer's move - Hit <ENTER> to continue", 57), true);
    WaitForEnter(pc, g);
    g.cursor = {};
    return {};
}

// After a set-up the human may have no legal move without the computer having reported it:
// then the human passes like after the computer's report, or the game is over when neither
// side can move. Returns false for a finished game.
bool humanTurn(platform::Machine& pc, GameState& g) {
    bool mustPass = g.passCode == PassCode::HumanMustPass || !canMove(g.board, g.humanColour);
    if (mustPass && g.passCode != PassCode::HumanMustPass && !canMove(g.board, g.computerColour()))
        return false;
    pc.text.setWindow(layout::MessageRow, layout::MessageWindowBottom);
    pc.text.locate(layout::MessageRow, 1);
    const Square move = mustPass ? humanPasses(pc, g) : enterHumanMove(pc, g);
    chargeClock(pc, g, g.sideToMove);
    if (move.row == 0) {
        recordMove(g, {});
        g.sideToMove = opponentOf(g.sideToMove);
        return true;
    }
    BoardDrawer drawer(pc.video, g.screen);
    if (PlayMove(g.board, move.row, move.col, discValue(g.sideToMove), drawer)) {
        recordMove(g, move);
        g.sideToMove = opponentOf(g.sideToMove);
    } else {
        pc.speaker.beep();
    }
    return true;
}

} // namespace

void runTurnLoop(platform::Machine& pc, GameState& g, Player& player) {
    for (;;) {
        pc.keyboard.checkEscape();
        countDiscs(g);
        drawSidePanel(pc, g);
        if (g.empties.count == 0) return;
        showClocks(pc, g);
        startClock(pc, g);
        bool goesOn =
            g.sideToMove == g.computerColour() ? playComputerTurn(pc, g, player) : humanTurn(pc, g);
        if (!goesOn) return;
    }
}

} // namespace flipdom
