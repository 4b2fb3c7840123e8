#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"

using namespace flipdom;

namespace {

struct RecordingDrawer : SquareDrawer {
    std::vector<std::tuple<int, int, int>> drawn;
    void drawSquare(int row, int col, Disc value) override {
        drawn.emplace_back(row, col, signOf(value));
    }
};

struct MoveCase {
    const char* name;
    const char* before;
    Side side;
    Square move;
    std::vector<std::tuple<int, int, int>> drawn; // in drawing order
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayMoveTest : public testing::TestWithParam<MoveCase> {};

} // namespace

TEST_P(PlayMoveTest, DrawsChangedSquaresInDirectionOrder) {
    const MoveCase& c = GetParam();
    Board board = *parseBoard(c.before);
    Board expected = board;
    for (auto [r, col, v] : c.drawn) expected.at(r, col) = discOfNumber(v);
    RecordingDrawer drawer;
    bool applied = PlayMove(board, c.move.row, c.move.col, c.side, drawer);
    EXPECT_EQ(applied, !c.drawn.empty());
    EXPECT_EQ(drawer.drawn, c.drawn);
    EXPECT_EQ(boardText(board), boardText(expected));
}

// Boards are written row by row, eight characters a row.
INSTANTIATE_TEST_SUITE_P(
    Moves, PlayMoveTest,
    testing::Values(MoveCase{"OpeningMoveD3",
                             "---------------------------OX------XO---------------------------",
                             Side::Black,
                             {3, 4},
                             {{3, 4, -1}, {4, 4, -1}}},
                    // North, then west; the new disc is drawn again for the second line. The run
                    // south ends at an empty square and flips nothing.
                    MoveCase{"LinesInDirectionOrderNearestFirst",
                             "--------"
                             "---X----"
                             "---O----"
                             "XOO-----"
                             "---O----"
                             "--------"
                             "--------"
                             "--------",
                             Side::Black,
                             {4, 4},
                             {{4, 4, -1}, {3, 4, -1}, {4, 4, -1}, {4, 3, -1}, {4, 2, -1}}},
                    MoveCase{"CornerEastThenSouth",
                             "-OOX----"
                             "O-------"
                             "X-------"
                             "--------"
                             "--------"
                             "--------"
                             "--------"
                             "--------",
                             Side::Black,
                             {1, 1},
                             {{1, 1, -1}, {1, 2, -1}, {1, 3, -1}, {1, 1, -1}, {2, 1, -1}}},
                    MoveCase{"RunsEndingAtEdgeOrEmptyFlipNothing",
                             "-OOOOOOO"
                             "O-------"
                             "--------"
                             "--------"
                             "--------"
                             "--------"
                             "--------"
                             "--------",
                             Side::Black,
                             {1, 1},
                             {}},
                    MoveCase{"WhiteFlipsBlack",
                             "---------------------------OX------XO---------------------------",
                             Side::White,
                             {4, 6},
                             {{4, 6, 1}, {4, 5, 1}}}));

TEST(LegalMoves, AgreeWithPlayMoveOnEverySquare) {
    struct NullDrawer : SquareDrawer {
        void drawSquare(int, int, Disc) override {}
    } none;
    for (const char* text : {"---------------------------OX------XO---------------------------",
                             "XOXOXOXO-OXOXOXOXXXXXXXXOOOOOOOO--------XXXXXXXXOOOOOOOOXOXOXOX-"}) {
        Board board = *parseBoard(text);
        for (Side side : {Side::Black, Side::White}) {
            bool any = false;
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) {
                    if (board.at(r, c) != Disc::Empty) continue;
                    Board copy = board;
                    bool legal = PlayMove(copy, r, c, side, none);
                    EXPECT_EQ(isLegalMove(board, r, c, side), legal) << text << " " << r << c;
                    any = any || legal;
                }
            EXPECT_EQ(hasLegalMove(board, side), any);
        }
    }
}
