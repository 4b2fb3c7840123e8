#include "display/board_screen.h"

#include "display/screen_paths.h"

namespace flipdom {

// Each path has its own mode, picture and way of drawing the centre.
void buildGameScreen(platform::Machine& machine, DisplayPath displayMode,
                     const BuiltInTables& tables, BoardScreen& screen) {
    if (displayMode == DisplayPath::Cga)
        buildCgaScreen(machine, tables.cgaGeometry, screen);
    else
        buildEgaScreen(machine, tables.egaGeometry, screen);
}

} // namespace flipdom
