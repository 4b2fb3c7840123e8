#include <gtest/gtest.h>

#include <ostream>

#include "settings/settings_choices.h"
#include "tests/settings/print_settings.h"

using namespace flipdom;

namespace {

struct ClosingCase {
    const char* name;
    SettingsValues values;
    GameSettings before; // setUp, colour, master, depth, code, threshold, thoughts
    GameSettings after;
};

void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingTest : public testing::TestWithParam<ClosingCase> {};

// The last game's settings, to show which fields a rule leaves alone.
constexpr GameSettings LastGame{1, 1, 1, 5, 0, 11, 1};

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
                                {0, -1, 0, 2, 1, 6, 0}},
                    ClosingCase{"NoviceAsWhiteWithOwnPosition",
                                {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                {},
                                {1, 1, 0, 2, 2, 3, 0}},
                    ClosingCase{"MasterDepthFiveWithThoughts",
                                {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0},
                                {},
                                {0, -1, 1, 5, 0, 11, 1}},
                    ClosingCase{"MasterDepthsTestedInOrderTheLastWins",
                                {0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1},
                                {},
                                {0, -1, 1, 4, 0, 10, 0}},
                    ClosingCase{"MasterWithoutDepthKeepsTheLastDepth",
                                {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                {0, 1, 0, 5, 1, 6, 0},
                                {0, -1, 1, 5, 0, 11, 0}},
                    ClosingCase{"MasterWithoutAnyDepthPlaysAtDepthTwo",
                                {0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                {},
                                {0, -1, 1, 2, 0, 8, 0}},
                    ClosingCase{"LaterLevelOverridesEarlier",
                                {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                                {},
                                {0, -1, 1, 6, 0, 12, 0}},
                    ClosingCase{"WhiteOverridesBlack",
                                {0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                {},
                                {0, 1, 0, 2, 1, 6, 0}},
                    // No level and no colour: those fields are the last game's; thoughts and set-up
                    // are always set.
                    ClosingCase{"UnmarkedGroupsKeepTheLastGame",
                                {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0},
                                LastGame,
                                {0, 1, 1, 5, 0, 11, 0}},
                    // Thoughts count even without Master, as the file may hold them.
                    ClosingCase{"ThoughtsMarkedAtNovice",
                                {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
                                {},
                                {0, -1, 0, 2, 2, 3, 1}},
                    // Only the value 1 is a mark.
                    ClosingCase{"OtherValuesAreNoMarks",
                                {2, 1, -1, 5, 1, 1, 3, 1, 0, 0, 0, 0, 0, 2, 1},
                                {},
                                {0, -1, 0, 2, 1, 6, 0}}));
