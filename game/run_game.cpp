#include "game/run_game.h"

#include "engine/fast/player.h"
#include "game/end_of_game.h"
#include "game/exit_pages.h"
#include "game/exits.h"
#include "game/game_record.h"
#include "game/start_up.h"
#include "game/turn_loop.h"
#include "platform/failure.h"

namespace flipdom {
namespace {

// The first run-time failure sends the program to the CGA path for the rest of the run, and
// ends the Escape trap with it.
void enterFailureTrap(platform::Machine& pc, RunPath& path) {
    path.displayMode = DisplayPath::Cga;
    path.failureTrapEntered = true;
    pc.keyboard.setEscapeTrapEnabled(false);
}

// Games from the restart point until the player leaves for the exit pages (which throws).
void playGames(platform::Machine& pc, GameState& g, Player& computer) {
    do {
        startGame(pc, g);
        g.record = openedRecord(g.position, g.settings);
        runTurnLoop(pc, g, computer);
        keepGameRecord(pc, g.record, g.position.board, true);
    } while (endOfGame(pc, g));
}

} // namespace

void runGame(platform::Machine& pc) {
    GameState g;
    fast::FastPlayer computer; // its memory set up once, before the first game
    try {
        // Drawing on page 0 while page 1 is shown needs an EGA with 256 KB.
        pc.video.setMode(platform::VideoMode::Ega16Colour, 0, 1);
    } catch (const platform::PlatformFailure&) {
        enterFailureTrap(pc, g.path);
    }
    for (;;) {
        try {
            playGames(pc, g, computer);
        } catch (const platform::PlatformFailure&) {
            // After the trap has been entered there is no further fallback: the failure ends
            // the program with its message.
            if (g.path.failureTrapEntered) throw;
            enterFailureTrap(pc, g.path);
            continue;
        } catch (const platform::EscapeTrap&) {
        } catch (const ExitToPages&) {
        } catch (const platform::MachineClosed&) {
            // The window or the page closed: the game is kept as one left early, and the
            // program ends at once; a game left on its board can be continued later.
            if (g.record) pc.journal.markLeftMidGame();
            keepGameRecord(pc, g.record, g.position.board, false);
            throw;
        }
        break;
    }
    // A game left before its end is kept with its result unknown.
    keepGameRecord(pc, g.record, g.position.board, false);
    showExitPages(pc);
}

} // namespace flipdom
