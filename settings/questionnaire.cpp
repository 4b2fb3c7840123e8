#include "settings/questionnaire.h"

#include "settings/settings_screen.h"
#include "settings/text_questionnaire.h"

namespace flipdom {

// The one entry point of game start: each display path has its own way of asking.
void runQuestionnaire(platform::Machine& machine, DisplayPath displayMode, GameSettings& settings) {
    machine.text.setWholeWindow();
    machine.text.clearScreen();
    if (displayMode == DisplayPath::Cga)
        runTextQuestionnaire(machine, settings);
    else
        runSettingsScreen(machine, settings);
}

} // namespace flipdom
