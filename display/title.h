#pragma once
// The fixed texts of the game screen: the title box with its label picture, and the level line.

#include <cstdint>

#include "platform/machine.h"
#include "settings/game_settings.h"

namespace flipdom {

// levelIndex, the level as the screen names it.
constexpr int16_t NoviceIndex = 0;
constexpr int16_t AdvancedIndex = 1;
constexpr int16_t MasterIndex = 2;

// Draws the title box in the top-left corner (with the label picture over it on the EGA path)
// and the level line under the side panel. Returns levelIndex (0 NOVICE, 1 ADVANCED, 2 MASTER).
int16_t drawTitleAndLabels(platform::Machine& machine, DisplayPath displayMode,
                           const GameSettings& settings);

} // namespace flipdom
