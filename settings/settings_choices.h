#pragma once
// Turning the marks of the settings screen into the settings of the game.

#include "settings/game_settings.h"
#include "settings/settings_file.h"

namespace flipdom {

// Applies the marks to `settings` rule by rule, a later rule overriding an earlier one: the
// thoughts off, the colour, Novice, Intermediate, Master with its depth, the thoughts on, and
// the set-up. A field whose items carry no mark keeps the value it had (the last game's).
void deriveGameSettings(const SettingsValues& values, GameSettings& settings);

} // namespace flipdom
