#include <gtest/gtest.h>

#include "board/count_and_list.h"
#include "board/notation.h"

using namespace flipdom;

TEST(CountAndList, StartingPositionListsSquareOrderEntries1To60) {
    BuiltInTables t = loadBuiltInTables();
    EmptySquares e;
    DiscCounts c = countAndList(t.initialPosition, t.squareOrder, e);
    EXPECT_EQ(c.white, 2);
    EXPECT_EQ(c.black, 2);
    ASSERT_EQ(e.count, 60);
    for (int i = 1; i <= 60; ++i) {
        EXPECT_EQ(e.row[i], t.squareOrder[i - 1].row);
        EXPECT_EQ(e.col[i], t.squareOrder[i - 1].col);
    }
    EXPECT_EQ((Square{e.row[60], e.col[60]}), (Square{7, 7}));
}

TEST(CountAndList, ListsExactlyTheEmptySquaresInSquareOrder) {
    BuiltInTables t = loadBuiltInTables();
    Board b = *parseBoard("XOXOXOXO-OXOXOXOXXXXXXXXOOOOOOOO--------XXXXXXXXOOOOOOOOXOXOXOX-");
    EmptySquares e;
    DiscCounts c = countAndList(b, t.squareOrder, e);
    EXPECT_EQ(c.white + c.black + e.count, 64);
    ASSERT_EQ(e.count, 10);
    // (8,8) is a corner, so it comes first; the rest follow the order's rows 6 and 2.
    EXPECT_EQ((Square{e.row[1], e.col[1]}), (Square{8, 8}));
    int position = -1;
    for (int i = 1; i <= e.count; ++i) {
        EXPECT_EQ(b.at(e.row[i], e.col[i]), Disc::Empty);
        int index = 0;
        while (t.squareOrder[index] != Square{e.row[i], e.col[i]}) ++index;
        EXPECT_GT(index, position);
        position = index;
    }
}
