#include <gtest/gtest.h>

#include <ostream>

#include "settings/settings_choices.h"
#include "tests/settings/print_settings.h"

using namespace flipdom;

namespace {

struct ClosingCase {
    const char* name;
    SettingsValues values;
    GameSettings before; // setUp, colour, level, depth, threshold, thoughts
    GameSettings after;
};

void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingTest : public testing::TestWithParam<ClosingCase> {};

// The last game's settings, to show which fields a rule leaves alone.
constexpr GameSettings LastGame{true, Side::White, Level::Master, 5, 11, true};

} // namespace

TEST_P(ClosingTest, TurnsTheMarksIntoGameSettings) {
    const ClosingCase& c = GetParam();
    GameSettings settings = c.before;
    deriveGameSettings(c.values, settings);
    EXPECT_EQ(settings, c.after);
}

// Each case: the values of items 1 to 15, the settings before, the settings after.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClosingTest,
    testing::Values(ClosingCase{"ShippedChoices",
                                {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                {},
                                {false, Side::Black, Level::Intermediate, 2, 6, false}},
                    ClosingCase{"NoviceAsWhiteWithOwnPosition",
                                {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                {},
                                {true, Side::White, Level::Novice, 2, 3, false}},
                    ClosingCase{"MasterDepthFiveWithThoughts",
                                {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0},
                                {},
                                {false, Side::Black, Level::Master, 5, 11, true}},
                    ClosingCase{"MasterDepthsTestedInOrderTheLastWins",
                                {0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1},
                                {},
                                {false, Side::Black, Level::Master, 4, 10, false}},
                    ClosingCase{"MasterWithoutDepthKeepsTheLastDepth",
                                {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                {false, Side::White, Level::Intermediate, 5, 6, false},
                                {false, Side::Black, Level::Master, 5, 11, false}},
                    ClosingCase{"MasterWithoutAnyDepthPlaysAtDepthTwo",
                                {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                {},
                                {false, Side::Black, Level::Master, 2, 8, false}},
                    ClosingCase{"LaterLevelOverridesEarlier",
                                {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                                {},
                                {false, Side::Black, Level::Master, 6, 12, false}},
                    ClosingCase{"WhiteOverridesBlack",
                                {0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                {},
                                {false, Side::White, Level::Intermediate, 2, 6, false}},
                    // No level and no colour: those fields are the last game's; thoughts and set-up
                    // are always set.
                    ClosingCase{"UnmarkedGroupsKeepTheLastGame",
                                {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0},
                                LastGame,
                                {false, Side::White, Level::Master, 5, 11, false}},
                    // Thoughts count even without Master, as the file may hold them.
                    ClosingCase{"ThoughtsMarkedAtNovice",
                                {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
                                {},
                                {false, Side::Black, Level::Novice, 2, 3, true}},
                    // Only the value 1 is a mark.
                    ClosingCase{"OtherValuesAreNoMarks",
                                {2, 1, -1, 5, 1, 1, 3, 1, 0, 0, 0, 0, 0, 2, 1},
                                {},
                                {false, Side::Black, Level::Intermediate, 2, 6, false}}));
