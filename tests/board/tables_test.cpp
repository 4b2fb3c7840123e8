#include <gtest/gtest.h>

#include <set>

#include "board/tables.h"

using namespace flipdom;

TEST(BuiltInTables, StartingPositionHasTheFourCentreDiscs) {
    Board b = loadBuiltInTables().initialPosition;
    EXPECT_EQ(b.at(4, 4), Disc::White);
    EXPECT_EQ(b.at(5, 5), Disc::White);
    EXPECT_EQ(b.at(4, 5), Disc::Black);
    EXPECT_EQ(b.at(5, 4), Disc::Black);
    int sum = 0, discs = 0;
    for (Disc c : b.cells) sum += signOf(c), discs += c != Disc::Empty;
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(discs, 4);
}

TEST(BuiltInTables, SquareOrderIsAPermutationStartingWithCornersEndingWithCentre) {
    SquareOrderTable order = loadBuiltInTables().squareOrder;
    std::set<std::pair<int, int>> seen;
    for (Square s : order) {
        ASSERT_TRUE(onBoard(s.row, s.col));
        seen.insert({s.row, s.col});
    }
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(order[0], (Square{1, 1}));
    EXPECT_EQ(order[3], (Square{8, 8}));
    EXPECT_EQ(order[32], (Square{1, 2}));
    EXPECT_EQ(order[59], (Square{7, 7}));
    EXPECT_EQ(order[63], (Square{5, 5}));
}

TEST(BuiltInTables, CSquareTableStepsAwayFromTheCorner) {
    const CSquareTable expected{{{{1, 2}, 0, 1},
                                 {{1, 7}, 0, -1},
                                 {{7, 1}, -1, 0},
                                 {{2, 1}, 1, 0},
                                 {{8, 2}, 0, 1},
                                 {{8, 7}, 0, -1},
                                 {{7, 8}, -1, 0},
                                 {{2, 8}, 1, 0}}};
    EXPECT_EQ(loadBuiltInTables().cSquares, expected);
}

TEST(BuiltInTables, GeometryPlacesTheBottomRightSquare) {
    BuiltInTables t = loadBuiltInTables();
    auto corner = [](GeometryRow g) {
        return std::pair{g.originX + g.stepX * 8, g.originY + g.stepY * 8};
    };
    EXPECT_EQ(corner(t.egaGeometry), (std::pair{448, 265}));
    EXPECT_EQ(corner(t.cgaGeometry), (std::pair{448, 145}));
    EXPECT_EQ(t.egaGeometry.originY + t.egaGeometry.stepY, 20);
}
