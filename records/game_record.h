#pragma once
// One game as its record keeps it: the position it started from, every move of both sides with
// the passes and the time each took, who played, when, and how it ended. games.ggf in the
// game directory holds such records in the GGF text of the Othello servers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"

namespace flipdom::records {

struct RecordedMove {
    Side side = Side::Black;
    Square square;                 // NoSquare: a pass
    std::optional<double> seconds; // what the mover's clock charged for the move
    bool pass() const { return square.isNone(); }
};

// How a game ended, as the result's flag in the record says.
enum class Ending {
    Played,   // to the end of the game, or left before it
    Resigned, // :r
    TimedOut, // :t
    Agreed,   // :s, a score the players agreed on
};

struct GameResult {
    double margin = 0; // Black's discs minus White's; a half with a komi
    Ending ending = Ending::Played;
    bool operator==(const GameResult&) const = default;
};

struct GameRecord {
    std::string place = "Flipdom";
    std::string date; // year.month.day_hour:minute:second.zone
    std::string black;
    std::string white;
    std::optional<GameResult> result; // nothing while unknown
    Board start;
    Side startSide = Side::Black;
    std::vector<RecordedMove> moves;
};

} // namespace flipdom::records
