#include <gtest/gtest.h>

#include <ostream>

#include "settings/game_settings.h"

using namespace flipdom;

namespace {

struct LevelCase {
    Level level;
    int16_t masterDepth;
    int16_t chosenDepth, levelCode, endgameThreshold, masterLevel;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    constexpr const char* names[] = {"Novice", "Intermediate", "Master"};
    *os << names[static_cast<int>(c.level)] << ", depth " << c.masterDepth;
}

class LevelTableTest : public testing::TestWithParam<LevelCase> {};

} // namespace

// Only the level fields change; the player's other choices stay.
TEST_P(LevelTableTest, SetsDepthCodeThresholdAndMasterFlag) {
    const LevelCase& c = GetParam();
    GameSettings settings{1, -1, 7, 7, 7, 7, 1};
    applyLevel(settings, c.level, c.masterDepth);
    GameSettings expected{1, -1, c.masterLevel, c.chosenDepth, c.levelCode, c.endgameThreshold, 1};
    EXPECT_EQ(settings, expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTableTest,
                         testing::Values(LevelCase{Level::Novice, 9, 2, 2, 3, 0},
                                         LevelCase{Level::Intermediate, 9, 2, 1, 6, 0},
                                         LevelCase{Level::Master, 2, 2, 0, 8, 1},
                                         LevelCase{Level::Master, 6, 6, 0, 12, 1},
                                         LevelCase{Level::Master, 9, 9, 0, 15, 1},
                                         LevelCase{Level::Master, 0, 2, 0, 8, 1},
                                         LevelCase{Level::Master, 1, 2, 0, 8, 1}));
