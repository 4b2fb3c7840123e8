#pragma once
// What the builder tells its user about the positions where the lines disagree.

#include <string>

#include "tools/book/collect.h"

namespace flipdom::book {

// The moves that lead to the position on the first line that meets it, and the side to move:
// "after f5d6 (Black to move)", or "at the start (Black to move)".
std::string positionText(const BookPosition& position);

// One line for a position with more than one reply: the chosen reply first, with how many
// lines play each and the first line that does, the moves seen as on that first line.
std::string choiceText(const BookPosition& position);

} // namespace flipdom::book
