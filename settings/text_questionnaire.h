#pragma once
// The typed yes/no questionnaire of the CGA path.

#include "platform/machine.h"
#include "settings/game_settings.h"

namespace flipdom {

// Asks colour, level (with the depth and the thoughts at Master) and new game or own position,
// then the confirmation, in the 640x200 mode; answers not understood ask again. Writes every
// field of `settings`.
void runTextQuestionnaire(platform::Machine& machine, GameSettings& settings);

} // namespace flipdom
