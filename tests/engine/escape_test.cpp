// The game's Escape key reaches the search and the solver through the escape check: it must
// come often enough to feel immediate, and a check that throws must end the whole search.

#include <gtest/gtest.h>

#include "engine/search.h"
#include "engine/solve.h"
#include "support.h"

namespace flipdom {
namespace {

using testing::emptiesOf;
using testing::tables;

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

SearchReport searchStart(int16_t& row, EngineHooks& hooks) {
    const Board start = tables().initialPosition;
    int16_t passCode = 0, col = 0;
    return searchMove(0, passCode, start, Black, row, col, emptiesOf(start), tables().cSquares, 8,
                      EvalWeights{1, 1, 1, 1, 1}, 0, hooks);
}

// A middle of the endgame big enough to take well over 10,000 solver moves.
Board endgamePosition(int16_t& side) {
    std::mt19937 random(3);
    return testing::randomPosition(random, 13, side);
}

SolveReport solvePosition(const Board& board, int16_t side, int16_t& row, EngineHooks& hooks) {
    int16_t passCode = 0, col = 0;
    return solveEndgame(0, passCode, board, side, row, col, emptiesOf(board), 9, 0, hooks);
}

TEST(Escape, SearchChecksAtLeastEveryTenThousandMoves) {
    CountingEscape hooks;
    int16_t row = 0;
    const SearchReport report = searchStart(row, hooks);
    ASSERT_GT(report.nodes, 30000u);
    EXPECT_GE(hooks.calls, report.nodes / 10000);
}

TEST(Escape, ThrowingCheckAbandonsTheSearch) {
    CountingEscape hooks(2);
    int16_t row = 0;
    EXPECT_THROW(searchStart(row, hooks), Escaped);
    EXPECT_EQ(hooks.calls, 2u);
    EXPECT_EQ(row, 0);
}

TEST(Escape, SolverChecksAtLeastEveryTenThousandMoves) {
    int16_t side = Black, row = 0;
    const Board board = endgamePosition(side);
    CountingEscape hooks;
    const SolveReport report = solvePosition(board, side, row, hooks);
    ASSERT_GT(report.nodes, 30000u);
    EXPECT_GE(hooks.calls, report.nodes / 10000);
}

TEST(Escape, ThrowingCheckAbandonsTheSolve) {
    int16_t side = Black, row = 0;
    const Board board = endgamePosition(side);
    CountingEscape hooks(2);
    EXPECT_THROW(solvePosition(board, side, row, hooks), Escaped);
    EXPECT_EQ(hooks.calls, 2u);
    EXPECT_EQ(row, 0);
}

} // namespace
} // namespace flipdom
