#pragma once
// One game as its record keeps it: the position it started from, every move of both sides with
// the passes, who played, when, how long each side thought and how it ended. games.ggf in the
// game directory holds such records in the GGF text of the Othello servers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"

namespace flipdom::records {

struct RecordedMove {
    Side side = Side::Black;
    Square square;                 // row 0: a pass
    std::optional<double> seconds; // what the mover's clock charged for the move
    bool pass() const { return square.row == 0; }
};

struct GameRecord {
    std::string place = "Flipdom";
    std::string date; // year.month.day_hour:minute:second.zone
    std::string black;
    std::string white;
    std::optional<int> result;          // Black's discs minus White's; nothing while unknown
    std::optional<double> blackSeconds; // each side's whole thinking time
    std::optional<double> whiteSeconds;
    Board start;
    Side startSide = Side::Black;
    std::vector<RecordedMove> moves;
};

} // namespace flipdom::records
