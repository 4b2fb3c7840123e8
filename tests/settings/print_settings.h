#pragma once
// GameSettings as test failures print it.

#include <ostream>

#include "settings/game_settings.h"

namespace flipdom {

inline void PrintTo(const GameSettings& s, std::ostream* os) {
    *os << "{setUp " << s.setUpRequested << ", colour " << s.chosenColour << ", master "
        << s.masterLevel << ", depth " << s.chosenDepth << ", code " << s.levelCode
        << ", threshold " << s.endgameThreshold << ", thoughts " << s.showThoughts << "}";
}

} // namespace flipdom
