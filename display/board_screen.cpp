#include "display/board_screen.h"

#include "display/screen_paths.h"

namespace flipdom {

constexpr int16_t CgaPath = 99;

// Each path has its own mode, picture and way of drawing the centre.
void buildGameScreen(platform::Machine& machine, int16_t displayMode, const BuiltInTables& tables,
                     BoardScreen& screen) {
    if (displayMode == CgaPath)
        buildCgaScreen(machine, tables.cgaGeometry, screen);
    else
        buildEgaScreen(machine, tables.egaGeometry, screen);
}

} // namespace flipdom
