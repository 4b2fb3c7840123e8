#include "settings/game_settings.h"

#include <algorithm>
#include <array>

namespace flipdom {
namespace {

// One row per level. A depth of 0 means the player chooses it; the endgame threshold is then
// that depth + ChosenDepthMargin.
struct LevelRow {
    int16_t chosenDepth;
    int16_t endgameThreshold;
};

constexpr std::array<LevelRow, 3> LevelTable{{
    {2, 3}, // Novice
    {2, 6}, // Intermediate
    {0, 0}, // Master: depth chosen, threshold depth + ChosenDepthMargin
}};

constexpr int16_t ChosenDepthMargin = 6;

// The shallowest search, the settings screen's first depth. A Master level reached without a
// depth (a settings file with no depth marked before any game set one) plays at it rather
// than at depth 0, where the computer would pass with legal moves in hand.
constexpr int16_t LeastDepth = 2;

} // namespace

// Both front ends set a level through here, so the table above is the only place it is defined.
void applyLevel(GameSettings& settings, Level level, int16_t masterDepth) {
    const LevelRow& row = LevelTable[static_cast<int>(level)];
    bool depthChosen = row.chosenDepth == 0;
    masterDepth = std::max(masterDepth, LeastDepth);
    settings.chosenDepth = depthChosen ? masterDepth : row.chosenDepth;
    settings.level = level;
    settings.endgameThreshold =
        depthChosen ? static_cast<int16_t>(masterDepth + ChosenDepthMargin) : row.endgameThreshold;
}

} // namespace flipdom
