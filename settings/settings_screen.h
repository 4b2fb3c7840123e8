#pragma once
// The settings screen of the EGA path.

#include "platform/machine.h"
#include "settings/game_settings.h"

namespace flipdom {

// Shows the settings picture with last time's marks from "fdm.par", lets the player move the
// highlight bar with the arrow keys and choose items with Enter, and on the start item turns
// the marks into `settings` and writes them back to "fdm.par". A picture or settings file that
// cannot be read is a PlatformFailure, which sends the game to the CGA path and its typed
// questionnaire.
void runSettingsScreen(platform::Machine& machine, GameSettings& settings);

} // namespace flipdom
