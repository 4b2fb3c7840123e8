#include <gtest/gtest.h>

#include "engine/fast/player.h"
#include "tests/support/positions.h"

using namespace flipdom;

namespace {

TEST(FastSearch, StartPositionAtDepthTwo) {
    BuiltInTables t = loadBuiltInTables();
    EngineRequest request = requestFor(t.initialPosition, Side::Black, t);
    request.passCode = PassCode::NeitherSideCanMove; // the search decides it afresh
    const EmptySquares& empties = request.empties;
    EngineHooks hooks;
    EngineResult r = fast::FastPlayer().search(request, hooks);
    EXPECT_EQ(r.move, (Square{3, 4}));
    EXPECT_EQ(r.value, -569);
    EXPECT_EQ(r.passCode, PassCode::None);
    EXPECT_EQ((Square{empties.row[r.line[2]], empties.col[r.line[2]]}), (Square{3, 4}));
    EXPECT_EQ((Square{empties.row[r.line[1]], empties.col[r.line[1]]}), (Square{3, 3}));
}

} // namespace
