#include "settings/questionnaire.h"

#include "settings/settings_screen.h"
#include "settings/text_questionnaire.h"

namespace flipdom {

constexpr int16_t CgaPath = 99;

// The one entry point of game start: each display path has its own way of asking.
void runQuestionnaire(platform::Machine& machine, int16_t displayMode, GameSettings& settings) {
    machine.text.setWholeWindow();
    machine.text.clearScreen();
    if (displayMode == CgaPath)
        runTextQuestionnaire(machine, settings);
    else
        runSettingsScreen(machine, settings);
}

} // namespace flipdom
