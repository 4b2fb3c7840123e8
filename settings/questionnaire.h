#pragma once
// The questions before every game that fill GameSettings.

#include <cstdint>

#include "platform/machine.h"
#include "settings/game_settings.h"

namespace flipdom {

// Clears the screen; on the CGA path runs the typed questionnaire, else the
// graphical settings screen. Returns once the player has confirmed the answers.
void runQuestionnaire(platform::Machine& machine, DisplayPath displayMode, GameSettings& settings);

} // namespace flipdom
