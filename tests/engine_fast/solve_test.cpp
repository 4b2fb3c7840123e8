#include <gtest/gtest.h>

#include "engine/fast/player.h"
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
    EngineResult r = fast::FastPlayer().solve(request, hooks);
    EXPECT_EQ(r.move, (Square{8, 7}));
    EXPECT_EQ(r.value, 16);
    EXPECT_EQ(r.passCode, PassCode::HumanMustPass);
}

// Neither side can move with squares still empty (White has no disc left): the game is over,
// which the solver says, with the disc difference as its value.
TEST(FastSolve, FinishedGameWithEmptySquares) {
    const Board b = test::boardFrom("--XXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXXX"
                                    "XXXXXXX-");
    for (const PassCode before : {PassCode::None, PassCode::HumanMustPass}) {
        EngineRequest request = requestFor(b, Side::White, loadBuiltInTables());
        request.searchDepth = 2;
        request.passCode = before;
        EngineHooks hooks;
        const EngineResult r = fast::FastPlayer().solve(request, hooks);
        EXPECT_EQ(r.passCode, PassCode::NeitherSideCanMove);
        EXPECT_EQ(r.value, -61);
    }
}

} // namespace
