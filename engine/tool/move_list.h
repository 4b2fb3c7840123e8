#pragma once
// Move lists as people paste them from books, sites and other programs: "f5d6c3",
// "F5-D6-C3", "1. f5 d6 2. c3", "1.f5 2.d6", "1) f5", broken over lines or by tabs, with commas,
// and passes written "pass", "PA" or "--".

#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"

namespace flipdom::tool {

struct ListedMove {
    Square square;     // row 0: a pass
    std::string typed; // as the user wrote it, for messages
};

// The moves of the list in order, move numbers left out. Throws BadInput naming the first
// token that is neither a move, a pass nor a move number, as it was typed.
std::vector<ListedMove> listedMoves(std::string_view list);

} // namespace flipdom::tool
