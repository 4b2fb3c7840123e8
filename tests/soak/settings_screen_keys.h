#pragma once
// The settings screen of the EGA path, worked with the arrows and Enter: now and then an item
// chosen on the way, then the plan's level (with its depth and thoughts), set-up and colour,
// and the start item. What the file holds afterwards follows from the choices alone.

#include <string>

#include "dice.h"
#include "game_plan.h"
#include "settings/settings_file.h"

namespace soak {

struct SettingsScreenKeys {
    std::string tokens;
    flipdom::SettingsValues written; // what "fdm.par" holds once the screen has closed
};

// `read`: the values of "fdm.par" the screen opened with.
SettingsScreenKeys settingsScreenKeys(const flipdom::SettingsValues& read, const GamePlan& plan,
                                      Dice& dice);

} // namespace soak
