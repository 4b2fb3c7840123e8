#pragma once

#include <optional>

#include "board/count_and_list.h"
#include "platform/machine.h"

namespace flipdom {

// The disc counts of both players at column 67, drawn at the top of every turn (without a
// colour the human is shown as Black); leaves the text cursor at row 13, column 67 for the
// clocks.
void drawSidePanel(platform::Text& text, bool ega, const DiscCounts& discs,
                   std::optional<Side> human);

} // namespace flipdom
