#include <gtest/gtest.h>

#include <ostream>

#include "settings/game_settings.h"

using namespace flipdom;

namespace {

struct LevelCase {
    Level level;
    int16_t masterDepth;
    int16_t chosenDepth, endgameThreshold;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    constexpr const char* names[] = {"Novice", "Intermediate", "Master"};
    *os << names[static_cast<int>(c.level)] << ", depth " << c.masterDepth;
}

class LevelTableTest : public testing::TestWithParam<LevelCase> {};

} // namespace

// Only the level fields change; the player's other choices stay.
TEST_P(LevelTableTest, SetsLevelDepthAndThreshold) {
    const LevelCase& c = GetParam();
    GameSettings settings{true, Side::Black, Level::Novice, 7, 7, true};
    applyLevel(settings, c.level, c.masterDepth);
    GameSettings expected{true, Side::Black, c.level, c.chosenDepth, c.endgameThreshold, true};
    EXPECT_EQ(settings, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTableTest,
    testing::Values(LevelCase{Level::Novice, 9, 2, 3}, LevelCase{Level::Intermediate, 9, 2, 6},
                    LevelCase{Level::Master, 2, 2, 8}, LevelCase{Level::Master, 6, 6, 12},
                    LevelCase{Level::Master, 9, 9, 15}, LevelCase{Level::Master, 0, 2, 8},
                    LevelCase{Level::Master, 1, 2, 8}));
