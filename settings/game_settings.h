#pragma once
// The player's choices for one game, and the levels they are made of.

#include <cstdint>
#include <optional>

#include "board/board.h"
#include "engine/types.h"

namespace flipdom {

// Rewritten at every game start by the questionnaire or the settings screen. Before the first
// game the colour and the level are none (a settings file may mark neither) and the numbers 0.
struct GameSettings {
    bool setUpRequested = false;      // the player sets up the starting position
    std::optional<Side> chosenColour; // the player's colour
    std::optional<Level> level;       // the computer's level
    int16_t chosenDepth = 0;          // search depth in plies, 2..9
    int16_t endgameThreshold = 0;     // the solver takes over at this many empty squares or fewer
    bool showThoughts = false;        // the computer shows its thinking

    bool operator==(const GameSettings&) const = default;
};

// Writes the level with its depth and endgame threshold; masterDepth is the depth
// the player chose, used only at the Master level, and taken as 2 when it is below 2.
void applyLevel(GameSettings& settings, Level level, int16_t masterDepth = 2);

} // namespace flipdom
