// The fast player's escape check: the routines near the horizon and the last squares only count
// their moves and leave the check to the nodes above, which must still make it once for every
// EscapeInterval moves, no multiple skipped, so that the game's Escape key is felt as soon as
// the reference player would let it be.

#include <gtest/gtest.h>

#include <random>

#include "engine/fast/escape_count.h"
#include "engine/fast/player.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

using namespace flipdom;

namespace {

class CountingEscape : public EngineHooks {
  public:
    void checkEscape() override { ++calls; }
    uint64_t calls = 0;
};

TEST(FastEscape, OneCheckForEveryIntervalOfMoves) {
    const BuiltInTables tables = loadBuiltInTables();
    std::mt19937 random(5);
    for (int empties : {40, 24, 18, 13}) {
        SCOPED_TRACE(empties);
        const test::GamePosition at = test::randomPosition(random, empties);
        EngineRequest request = requestFor(at.board, at.side, tables);
        request.searchDepth = 7;
        fast::FastPlayer player;
        CountingEscape searched, solved;
        const EngineResult search = player.search(request, searched);
        EXPECT_EQ(searched.calls, search.nodes / fast::EscapeCount::EscapeInterval);
        if (empties > 16) continue;
        const EngineResult solve = player.solve(request, solved);
        ASSERT_GT(solve.nodes, 2 * fast::EscapeCount::EscapeInterval);
        EXPECT_EQ(solved.calls, solve.nodes / fast::EscapeCount::EscapeInterval);
    }
}

} // namespace
