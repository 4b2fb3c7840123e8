#pragma once
// The record of the game being played, kept in games.ggf beside the game's own files. It opens
// when play begins (after a set-up, from the position set up), takes every move and pass as
// the mover's clock is charged, and is kept once: at the end of the game with its result, or
// with the result unknown when the player leaves for the exit pages. Nothing here changes what
// the game shows or does.

#include <optional>

#include "platform/machine.h"
#include "records/replay.h"
#include "settings/game_settings.h"

namespace flipdom {

// A new record of a game from its start, the players named as the settings have them.
records::GameRecord openedRecord(const records::GamePosition& start, const GameSettings& settings);

// A move or a pass (NoSquare) just made, with the mover's clock as its charge left it.
struct MadeMove {
    Side mover;
    Square square;
    float moverClock;
};

// Adds the move to the record; `board` is the position after it.
void recordMove(records::GameRecord& record, const Board& board, MadeMove move);

// Appends the open record to games.ggf and closes it; finished: with the result on the board.
void keepGameRecord(platform::Machine& pc, std::optional<records::GameRecord>& record,
                    const Board& board, bool finished);

} // namespace flipdom
