#include <gtest/gtest.h>

#include "board/notation.h"
#include "engine/fast/solve.h"

using namespace flipdom;

namespace {

// After g8 Black cannot answer and White moves again: a cut-off at that level would hide the
// line worth +16.
TEST(FastSolve, MoveAfterWhichTheOpponentPasses) {
    Board b = *parseBoard("XOOXXXXX"
                          "-XOOXXXX"
                          "XXXXOXOX"
                          "OXXXXXOX"
                          "OXXXXXOX"
                          "OXXXXOXX"
                          "OXX-XOXX"
                          "OOOOOO-X");
    EmptySquares empties;
    countAndList(b, loadBuiltInTables().squareOrder, empties);
    ASSERT_EQ(empties.count, 3);
    int16_t passCode = 0, row = 0, col = 0;
    EngineHooks hooks;
    SolveReport r = fast::solveEndgame(0, passCode, b, White, row, col, empties, 4, 0, hooks);
    EXPECT_EQ(Square(row, col), Square(8, 7));
    EXPECT_EQ(r.value, 16);
    EXPECT_EQ(passCode, 1);
}

} // namespace
