#pragma once
// The player's choices for one game, and the levels they are made of.

#include <cstdint>

namespace flipdom {

// Rewritten at every game start by the questionnaire or the settings screen; 0 before the first.
struct GameSettings {
    int16_t setUpRequested = 0;   // 1: the player sets up the starting position
    int16_t chosenColour = 0;     // the player's colour: -1 Black, +1 White
    int16_t masterLevel = 0;      // 1 at the Master level
    int16_t chosenDepth = 0;      // search depth in plies, 2..9
    int16_t levelCode = 0;        // 2 Novice, 1 Intermediate, 0 Master
    int16_t endgameThreshold = 0; // the solver takes over at this many empty squares or fewer
    int16_t showThoughts = 0;     // 1: the computer shows its thinking

    bool operator==(const GameSettings&) const = default;
};

enum class Level { Novice, Intermediate, Master };

// Writes the level's depth, code, endgame threshold and Master flag; masterDepth is the depth
// the player chose, used only at the Master level, and taken as 2 when it is below 2.
void applyLevel(GameSettings& settings, Level level, int16_t masterDepth = 2);

} // namespace flipdom
