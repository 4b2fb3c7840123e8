#pragma once
// What the player means to play in one game: colour, level, depth, thoughts, set-up.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "dice.h"

namespace soak {

enum class Level { Novice, Intermediate, Master };

struct GamePlan {
    flipdom::Side humanColour = flipdom::Side::Black;
    Level level = Level::Novice;
    int depth = 0; // Master only
    bool thoughts = false;
    bool setUp = false;
};

// A random plan; the Master depth runs from 2 to maxDepth (the settings screen offers 2 to 6).
GamePlan drawPlan(Dice& dice, int maxDepth, bool settingsScreen);

// The plan every game of a soak follows, from "novice", "intermediate", "master-D" or
// "master-D-thoughts" (D 2..9); the colour is still drawn game by game, and no game is set
// up. Nothing for any other word.
std::optional<GamePlan> planFromWord(const std::string& word);

// The word of the level line for the plan's level.
std::string_view levelWord(Level level);

} // namespace soak
