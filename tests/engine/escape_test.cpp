// The game's Escape key reaches the search and the solver through the escape check: it must
// come often enough to feel immediate, and a check that throws must end the whole search.

#include <gtest/gtest.h>

#include "engine/search.h"
#include "engine/solve.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

namespace flipdom {
namespace {

using test::tables;

struct Escaped {};

class CountingEscape : public EngineHooks {
  public:
    explicit CountingEscape(int throwAtCall = 0) : throwAtCall_(throwAtCall) {}
    void checkEscape() override {
        if (++calls == throwAtCall_) throw Escaped{};
    }
    uint64_t calls = 0;

  private:
    uint64_t throwAtCall_;
};

EngineResult searchStart(EngineHooks& hooks) {
    EngineRequest request = requestFor(tables().initialPosition, Side::Black, tables());
    request.searchDepth = 8;
    return searchMove(request, hooks);
}

// A middle of the endgame big enough to take well over 10,000 solver moves.
EngineRequest endgameRequest() {
    std::mt19937 random(3);
    const test::GamePosition start = test::randomPosition(random, 13);
    const Board& board = start.board;
    const Side side = start.side;
    EngineRequest request = requestFor(board, side, tables());
    request.searchDepth = 9;
    return request;
}

TEST(Escape, SearchChecksAtLeastEveryTenThousandMoves) {
    CountingEscape hooks;
    const EngineResult result = searchStart(hooks);
    ASSERT_GT(result.nodes, 30000u);
    EXPECT_GE(hooks.calls, result.nodes / 10000);
}

TEST(Escape, ThrowingCheckAbandonsTheSearch) {
    CountingEscape hooks(2);
    EXPECT_THROW(searchStart(hooks), Escaped);
    EXPECT_EQ(hooks.calls, 2u);
}

TEST(Escape, SolverChecksAtLeastEveryTenThousandMoves) {
    CountingEscape hooks;
    const EngineResult result = solveEndgame(endgameRequest(), hooks);
    ASSERT_GT(result.nodes, 30000u);
    EXPECT_GE(hooks.calls, result.nodes / 10000);
}

TEST(Escape, ThrowingCheckAbandonsTheSolve) {
    CountingEscape hooks(2);
    EXPECT_THROW(solveEndgame(endgameRequest(), hooks), Escaped);
    EXPECT_EQ(hooks.calls, 2u);
}

} // namespace
} // namespace flipdom
