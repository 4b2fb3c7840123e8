#pragma once
// The state of the game that lives for the whole run, in parts with one job each. Each step of
// the game is handed the parts it uses; only the steps that run a game or a turn take it whole.

#include <optional>
#include <string_view>

#include "display/board_screen.h"
#include "engine/book.h"
#include "engine/evaluate.h"
#include "game/clocks.h"
#include "records/game_record.h"
#include "records/replay.h"
#include "settings/game_settings.h"

namespace flipdom {

// The display path the run draws on: EGA until the first run-time failure, which enters the
// failure trap and sends the rest of the run to the CGA path.
struct RunPath {
    DisplayPath displayMode = DisplayPath::Ega;
    bool failureTrapEntered = false;

    bool ega() const { return displayMode == DisplayPath::Ega; }
};

// What the computer player carries from one of its turns to the next.
struct ComputerMemory {
    BookProgress bookProgress{};
    EvalWeights weights{1, 1, 1, 1, 1};
    PassCode passCode = PassCode::None; // what the last answer left for the human

    // A new game: the book is open again on the column it had reached, the weights even.
    void startGame() { *this = {.bookProgress = {.open = true, .column = bookProgress.column}}; }
};

// The board cursor, which lives from turn to turn: the human's entry starts where the last
// move was played (a row or column 0 is taken as 4) or where the set-up left it.
struct Cursor {
    Square square{};
    bool shown = false;

    // Where an entry starts: on the cursor's square, a row or column 0 taken as 4.
    void startOnBoard() {
        if (square.isNone()) square.row = 4;
        if (square.col == 0) square.col = 4;
    }
};

struct GameState {
    // The run.
    RunPath path;
    GameSettings settings;
    OpeningBook book;
    BuiltInTables tables;
    BoardScreen screen;

    // The game being played.
    records::GamePosition position;
    Clocks clocks;
    ComputerMemory computer;
    Cursor cursor;
    // The record of this game for games.ggf, open from its first turn until it is kept.
    std::optional<records::GameRecord> record;

    // None when the settings name no colour (a settings file may mark neither). Then no side is
    // the human's: the computer never moves, and the human's turn, finding a move for neither
    // side, ends the game at once, a tie or a human win by the counts; the side panel and the
    // prompt show the human as Black, and the record names the computer for both sides.
    std::optional<Side> humanColour() const { return settings.chosenColour; }
    // The level the screen names: Novice before any level is chosen.
    Level levelIndex() const { return settings.level.value_or(Level::Novice); }
    int16_t searchDepth() const { return settings.chosenDepth; }
    // The human's opponent; none with the human's colour.
    std::optional<Side> computerColour() const {
        const std::optional<Side> human = humanColour();
        return human ? std::optional(opponentOf(*human)) : std::nullopt;
    }
};

// What every turn begins with: the first rule that does not hold, or none.
std::optional<std::string_view> brokenInvariant(const GameState& g);

} // namespace flipdom
