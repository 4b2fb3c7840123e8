#pragma once
// Loading an opening book for the tool from a file in the game's "open.pos" format.

#include <string_view>

#include "engine/book.h"

namespace flipdom::tool {

// Fills `book` from the file at `path`; throws BadInput when it cannot be opened.
void loadBookFile(std::string_view path, OpeningBook& book);

} // namespace flipdom::tool
