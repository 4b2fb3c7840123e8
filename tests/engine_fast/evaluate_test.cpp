#include <gtest/gtest.h>

#include "board/notation.h"
#include "engine/fast/evaluate.h"

using namespace flipdom;

namespace {

TEST(FastEvaluate, WorkedExample) {
    Board b = *parseBoard("----------------"
                          "--OX----"
                          "---OX---"
                          "---XO---"
                          "--------"
                          "--------"
                          "--------");
    CSquareTable cs = loadBuiltInTables().cSquares;
    EXPECT_EQ(fast::evaluatePosition(b, Side::Black, 58, {1, 1, 1, 1, 1}, cs), -569);
    EXPECT_EQ(fast::evaluatePosition(b, Side::White, 58, {1, 1, 1, 1, 1}, cs), -341);
}

} // namespace
