#pragma once
// GameSettings as test failures print it.

#include <ostream>

#include "settings/game_settings.h"

namespace flipdom {

inline void PrintTo(const GameSettings& s, std::ostream* os) {
    constexpr const char* levels[] = {"Novice", "Intermediate", "Master"};
    const char* colour = !s.chosenColour                  ? "none"
                         : *s.chosenColour == Side::Black ? "Black"
                                                          : "White";
    const char* level = s.level ? levels[static_cast<int>(*s.level)] : "none";
    *os << "{setUp " << s.setUpRequested << ", colour " << colour << ", level " << level
        << ", depth " << s.chosenDepth << ", threshold " << s.endgameThreshold << ", thoughts "
        << s.showThoughts << "}";
}

} // namespace flipdom
