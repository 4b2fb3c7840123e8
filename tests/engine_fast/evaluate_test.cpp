/*
 * Pins the fast player's evaluation of one small position to fixed numbers, for each side to move,
 * without asking the reference player.
 */
#include <gtest/gtest.h>

#include "engine/fast/player.h"
#include "tests/support/positions.h"

using namespace flipdom;

namespace {

TEST(FastEvaluate, WorkedExample) {
    Board b = test::boardFrom("----------------"
                              "--OX----"
                              "---OX---"
                              "---XO---"
                              "--------"
                              "--------"
                              "--------");
    CSquareTable cs = loadBuiltInTables().cSquares;
    const fast::FastPlayer player;
    // The 58 matches the board: 64 squares less six discs. The two sides' values are not each
    // other's negatives.
    EXPECT_EQ(player.evaluate(b, Side::Black, 58, {1, 1, 1, 1, 1}, cs), -569);
    EXPECT_EQ(player.evaluate(b, Side::White, 58, {1, 1, 1, 1, 1}, cs), -341);
}

} // namespace
