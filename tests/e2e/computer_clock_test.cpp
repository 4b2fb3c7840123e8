// The computer's clock: with <work:S> every escape check takes S seconds of virtual time, and
// at Novice a computer move makes one (after "Thinking...."), so each computer move costs S
// exactly. The computer's side must show its moves' time and the human's side only the ticks
// of the human's own turns.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/game_run.h"

namespace {

struct ClockCase {
    const char* name;
    std::string settings; // fdm.par for the EGA path; empty for the CGA path's answers
    std::string keys;
    std::string white; // row 15 and row 16 of the side panel
    std::string black;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ComputerClockTest : public testing::TestWithParam<ClockCase> {};

// Row n (1-based) of the screen text.
std::string row(const std::string& screen, int n) {
    std::istringstream in(screen);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line);) ++i;
    return line;
}

} // namespace

TEST_P(ComputerClockTest, ChargesTheComputersThinkingToTheComputer) {
    const ClockCase& c = GetParam();
    flipdom::test::GameRun run;
    std::string options;
    if (c.settings.empty())
        options = "--adapter cga";
    else
        std::ofstream(run.gameDir() / "fdm.par", std::ios::binary) << c.settings;
    const flipdom::test::GameRunResult r = run.run(c.keys, options);
    EXPECT_EQ(r.status, 3) << r.errors;
    EXPECT_EQ(row(r.screen, 13), std::string(66, ' ') + "Time Used");
    EXPECT_EQ(row(r.screen, 15), std::string(66, ' ') + c.white);
    EXPECT_EQ(row(r.screen, 16), std::string(66, ' ') + c.black);
}

// The human's moves are chosen so that they do not depend on the computer's: the computer's
// replies may change with its player, and its clock must not.
INSTANTIATE_TEST_SUITE_P(
    Games, ComputerClockTest,
    testing::Values(
        // Novice, the human White: the computer opens, then 20 seconds pass in the human's turn,
        // which are the human's once Enter ends it, not yet anyone's.
        ClockCase{"EgaHumanWhite", " 1  0  0  0  1  0  1  0  0  0  0  0  0  0  0 \r\n",
                  "<work:7> <Enter> <tick:20>", "White  0: 0", "Black  0: 7"},
        // Novice, the human Black: d3 after 50 seconds, then the computer answers.
        ClockCase{"CgaHumanBlack", "",
                  "y <Enter> y <Enter> y <Enter> y <Enter> <work:30> <tick:50> <Up> <Enter>",
                  "White  0:30", "Black  0:50"}));
