#include "engine/perft.h"

#include <gtest/gtest.h>

#include "tests/support/positions.h"

namespace flipdom {
namespace {

TEST(Perft, LeavesFromTheStart) {
    const uint64_t expected[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    const Board start = test::tables().initialPosition;
    for (int depth = 1; depth <= 9; ++depth)
        EXPECT_EQ(perft(start, Side::Black, depth), expected[depth - 1]) << "depth " << depth;
}

TEST(Perft, PassIsAPlyAndAFinishedGameOneLeaf) {
    // Black cannot move; White's only move c1 takes Black's last disc and ends the game.
    const Board board = test::boardFrom("OX" + std::string(62, '-'));
    EXPECT_EQ(perft(board, Side::Black, 1), 1u); // the pass
    EXPECT_EQ(perft(board, Side::Black, 2), 1u); // White's c1
    EXPECT_EQ(perft(board, Side::Black, 5), 1u); // the game is over after it
    EXPECT_EQ(perft(board, Side::White, 1), 1u);
}

} // namespace
} // namespace flipdom
