#pragma once
// The fixed texts of the game screen: the title box with its label picture, and the level line.

#include <optional>

#include "engine/types.h"
#include "platform/machine.h"

namespace flipdom {

// Draws the title box in the top-left corner (with the label picture over it on the EGA path)
// and the level line under the side panel for the level the settings chose. Returns levelIndex,
// the level the line names: NOVICE (also before any level is chosen), ADVANCED for
// Intermediate, or MASTER.
Level drawTitleAndLabels(platform::Machine& machine, DisplayPath displayMode,
                         std::optional<Level> level);

} // namespace flipdom
