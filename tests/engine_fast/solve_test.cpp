#include <gtest/gtest.h>

#include "engine/fast/solve.h"
#include "tests/support/positions.h"

using namespace flipdom;

namespace {

// After g8 Black cannot answer and White moves again: a cut-off at that level would hide the
// line worth +16.
TEST(FastSolve, MoveAfterWhichTheOpponentPasses) {
    Board b = test::boardFrom("XOOXXXXX"
                              "-XOOXXXX"
                              "XXXXOXOX"
                              "OXXXXXOX"
                              "OXXXXXOX"
                              "OXXXXOXX"
                              "OXX-XOXX"
                              "OOOOOO-X");
    EngineRequest request = requestFor(b, Side::White, loadBuiltInTables());
    ASSERT_EQ(request.empties.count, 3);
    request.searchDepth = 4;
    EngineHooks hooks;
    EngineResult r = fast::solveEndgame(request, hooks);
    EXPECT_EQ(r.move, (Square{8, 7}));
    EXPECT_EQ(r.value, 16);
    EXPECT_EQ(r.passCode, PassCode::HumanMustPass);
}

} // namespace
