#include "game/start_up.h"

#include "display/board_screen.h"
#include "display/title.h"
#include "game/set_up.h"
#include "settings/questionnaire.h"

namespace flipdom {
namespace {

void resetGameValues(GameState& g) {
    g.cursor = {};
    g.weights = {1, 1, 1, 1, 1};
    g.whiteTimeUsed = 0;
    g.blackTimeUsed = 0;
    g.bookProgress.open = true; // the column kept
    g.cursorShown = false;
}

// Reads "open.pos" (created empty when missing) into the book in place: what the file does not
// deliver keeps the value of the earlier load.
void loadBook(platform::Machine& pc, GameState& g) {
    platform::RecordFile file = pc.disk.openRecords("open.pos", BookRecordBytes);
    loadOpeningBook(g.book, [&](int n, std::span<uint8_t> into) { file.read(n, into); });
}

void loadTables(GameState& g) {
    g.tables = loadBuiltInTables();
    g.board = g.tables.initialPosition;
}

} // namespace

void startGame(platform::Machine& pc, GameState& g) {
    resetGameValues(g);
    // The Escape trap fires only while the failure trap has never been entered.
    pc.keyboard.setEscapeTrapEnabled(!g.failureTrapEntered);
    loadBook(pc, g);
    pc.keyboard.checkEscape();
    loadTables(g);
    g.passCode = PassCode::None;
    runQuestionnaire(pc, g.displayMode, g.settings);
    g.searchDepth = g.settings.chosenDepth;
    g.humanColour = g.settings.chosenColour;
    pc.keyboard.checkEscape();
    buildGameScreen(pc, g.displayMode, g.tables, g.screen);
    g.sideToMove = Side::Black;
    g.levelIndex = drawTitleAndLabels(pc, g.displayMode, g.settings.level);
    pc.keyboard.checkEscape();
    if (g.settings.setUpRequested) runPositionSetUp(pc, g);
}

} // namespace flipdom
