// Leaf counts on bit masks against the known totals from the start and against the
// square-by-square count of the board rules.

#include "engine/fast/perft.h"

#include <gtest/gtest.h>

#include "board/notation.h"
#include "board/tables.h"
#include "engine/perft.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

using namespace flipdom;
using flipdom::test::randomGamePositions;

namespace {

TEST(FastPerft, LeavesFromTheStart) {
    const uint64_t expected[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288, 24571284};
    const Board start = loadBuiltInTables().initialPosition;
    EXPECT_EQ(fast::perft(start, Side::Black, 0), 1u);
    for (int depth = 1; depth <= 10; ++depth)
        EXPECT_EQ(fast::perft(start, Side::Black, depth), expected[depth - 1]) << "depth " << depth;
}

// Black cannot move; White's only move c1 takes Black's last disc and ends the game.
TEST(FastPerft, PassIsAPlyAndAFinishedGameOneLeaf) {
    const Board board = test::boardFrom("OX" + std::string(62, '-'));
    for (int depth : {1, 2, 3, 5}) EXPECT_EQ(fast::perft(board, Side::Black, depth), 1u) << depth;
    EXPECT_EQ(fast::perft(board, Side::White, 1), 1u);
}

// Every tenth position of random games, passes and finished games among them, three plies
// deep: each way of ending the count early meets the rules' count.
TEST(FastPerft, SameCountsAsTheBoardRules) {
    const auto positions = randomGamePositions(29, 30);
    for (size_t i = 0; i < positions.size(); i += 10) {
        const auto& p = positions[i];
        for (int depth : {1, 2, 3})
            ASSERT_EQ(fast::perft(p.board, p.side, depth), perft(p.board, p.side, depth))
                << boardText(p.board) << " side " << signOf(p.side) << " depth " << depth;
    }
}

} // namespace
