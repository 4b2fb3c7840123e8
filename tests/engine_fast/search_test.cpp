#include <gtest/gtest.h>

#include "board/notation.h"
#include "engine/fast/search.h"

using namespace flipdom;

namespace {

TEST(FastSearch, StartPositionAtDepthTwo) {
    BuiltInTables t = loadBuiltInTables();
    EmptySquares empties;
    countAndList(t.initialPosition, t.squareOrder, empties);
    int16_t passCode = 7, row = 0, col = 0;
    EngineHooks hooks;
    SearchReport r = fast::searchMove(0, passCode, t.initialPosition, Black, row, col, empties,
                                      t.cSquares, 2, {1, 1, 1, 1, 1}, 0, hooks);
    EXPECT_EQ(Square(row, col), Square(3, 4));
    EXPECT_EQ(r.value, -569);
    EXPECT_EQ(passCode, 0);
    EXPECT_EQ(Square(empties.row[r.line[2]], empties.col[r.line[2]]), Square(3, 4));
    EXPECT_EQ(Square(empties.row[r.line[1]], empties.col[r.line[1]]), Square(3, 3));
}

} // namespace
