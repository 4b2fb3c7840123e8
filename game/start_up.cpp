#include "game/start_up.h"

#include "display/board_screen.h"
#include "display/title.h"
#include "game/set_up.h"
#include "settings/questionnaire.h"

namespace flipdom {
namespace {

// Reads "open.pos" (created empty when missing) into the book in place: what the file does not
// deliver keeps the value of the earlier load.
void loadBook(platform::Machine& pc, OpeningBook& book) {
    platform::RecordFile file = pc.disk.openRecords("open.pos", BookRecordBytes);
    loadOpeningBook(book, [&](int n, std::span<uint8_t> into) { file.read(n, into); });
}

} // namespace

void startGame(platform::Machine& pc, GameState& g) {
    g.cursor = {};
    g.clocks = {};
    g.computer.startGame();
    // The Escape trap fires only while the failure trap has never been entered.
    pc.keyboard.setEscapeTrapEnabled(!g.path.failureTrapEntered);
    loadBook(pc, g.book);
    pc.keyboard.checkEscape();
    g.tables = loadBuiltInTables();
    g.position = {.board = g.tables.initialPosition, .side = Side::Black};
    runQuestionnaire(pc, g.path.displayMode, g.settings);
    pc.keyboard.checkEscape();
    buildGameScreen(pc, g.path.displayMode, g.tables, g.screen);
    // The title names the level the state computes as levelIndex().
    drawTitleAndLabels(pc, g.path.displayMode, g.settings.level);
    pc.keyboard.checkEscape();
    if (g.settings.setUpRequested) runPositionSetUp(pc, g);
}

} // namespace flipdom
