#pragma once
// The settings screen of the EGA path.

#include "platform/machine.h"
#include "settings/game_settings.h"

namespace flipdom {

// Switches to the 640x350 mode and loads the screen's pictures "chk.ega" and "scrn.ega". The
// screen's choices and keys come later; a picture that cannot be read is a PlatformFailure,
// which sends the game to the CGA path and its typed questionnaire.
void runSettingsScreen(platform::Machine& machine, GameSettings& settings);

} // namespace flipdom
