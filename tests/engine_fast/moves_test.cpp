// The bit-mask moves and flips against the square-by-square rules of the board.

#include <gtest/gtest.h>

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"
#include "engine/fast/moves.h"
#include "tests/support/random_play.h"

using namespace flipdom;
using flipdom::test::randomGamePositions;

namespace {

struct NoDrawing : SquareDrawer {
    void drawSquare(int, int, Disc) override {}
};

// Every square of every position of 60 random games, for both sides.
TEST(FastMoves, SameMovesAndFlipsAsTheBoardRules) {
    NoDrawing quiet;
    for (const auto& p : randomGamePositions(1, 60)) {
        for (Side side : {Side::Black, Side::White}) {
            const fast::SidePair pair = fast::sidesOf(p.board, side);
            const fast::Bitboard legal = fast::legalMoves(pair.own, pair.other);
            for (int s = 0; s < 64; ++s) {
                const int row = s / 8 + 1, col = s % 8 + 1;
                SCOPED_TRACE(boardText(p.board) + " side " + std::to_string(signOf(side)) + " at " +
                             squareText({static_cast<int16_t>(row), static_cast<int16_t>(col)}));
                const bool isLegal = isLegalMove(p.board, row, col, side);
                ASSERT_EQ((legal >> s) & 1, isLegal ? 1u : 0u);
                if (p.board.cells[s] != Disc::Empty) continue;
                ASSERT_EQ(fast::flipsOf(s, pair.own, pair.other) != 0, isLegal);
                if (!isLegal) continue;
                Board played = p.board;
                PlayMove(played, row, col, side, quiet);
                ASSERT_EQ(fast::boardOf(fast::afterMove(pair, s), opponentOf(side)), played);
            }
        }
    }
}

} // namespace
