#pragma once
// The state of the game that lives for the whole run, in one object handed to every step.

#include <optional>

#include "board/count_and_list.h"
#include "display/board_screen.h"
#include "engine/book.h"
#include "engine/evaluate.h"
#include "records/game_record.h"
#include "settings/game_settings.h"

namespace flipdom {

struct GameState {
    // Start-up and the failure trap.
    DisplayPath displayMode = DisplayPath::Ega;
    bool failureTrapEntered = false;

    // The position and whose turn it is.
    Board board;
    Side sideToMove = Side::Black;
    // None when the settings name no colour (a settings file may mark neither). Then no side is
    // the human's: the computer never moves, and the human's turn, finding a move for neither
    // side, ends the game at once, a tie or a human win by the counts; the side panel and the
    // prompt show the human as Black, and the record names the computer for both sides.
    std::optional<Side> humanColour;
    EmptySquares empties;
    int16_t whiteCount = 0;
    int16_t blackCount = 0;

    // The board cursor, which lives from turn to turn: the human's entry starts where the last
    // move was played (a row or column 0 is taken as 4) or where the set-up left it.
    Square cursor{};
    bool cursorShown = false;

    // What the computer's last answer left for the human.
    PassCode passCode = PassCode::None;

    // The computer player.
    BookProgress bookProgress{};
    int16_t searchDepth = 0;
    EvalWeights weights{1, 1, 1, 1, 1};
    OpeningBook book;
    BuiltInTables tables;

    // Clocks, in seconds.
    float whiteTimeUsed = 0;
    float blackTimeUsed = 0;
    float turnStart = 0;
    float turnEnd = 0;

    // The record of this game for games.ggf, open from its first turn until it is kept.
    records::GameRecord record;
    bool recordOpen = false;

    GameSettings settings;
    Level levelIndex = Level::Novice; // the level the screen names (Novice before any level)
    BoardScreen screen;

    bool egaPath() const { return displayMode == DisplayPath::Ega; }
    // The human's opponent; none with the human's colour.
    std::optional<Side> computerColour() const {
        return humanColour ? std::optional(opponentOf(*humanColour)) : std::nullopt;
    }
    // The discs of a side, as counted at the top of the turn.
    int discsOf(Side side) const { return side == Side::White ? whiteCount : blackCount; }
};

} // namespace flipdom
