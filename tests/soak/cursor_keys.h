#pragma once
// Keys that take the board cursor from one square to another, the way a player might: mostly
// the short way, sometimes round the edge, rows and columns mixed.

#include <string>

#include "board/board.h"
#include "dice.h"

namespace soak {

std::string cursorKeys(flipdom::Square from, flipdom::Square to, Dice& dice);

// A key the cursor loops ignore, now and then, else nothing.
std::string ignoredKey(Dice& dice);

} // namespace soak
