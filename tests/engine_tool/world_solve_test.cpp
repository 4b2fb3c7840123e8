// The tool's exact values count the empty squares left at the end for the winner, as the Othello
// world does: held to a plain minimax by that count, on positions of random games where the
// game's own count (the empty squares to nobody) gives other values too.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/legal.h"
#include "board/play_move.h"
#include "engine/tool/world_solve.h"
#include "records/world_score.h"
#include "tests/support/minimax.h"
#include "tests/support/random_play.h"

namespace {

using namespace flipdom;

// Every continuation to the end, no pruning: the world's final margin for `side`.
int worldMinimax(const Board& board, Side side, bool passed = false) {
    int best = -65;
    for (int16_t row = 1; row <= 8; ++row)
        for (int16_t col = 1; col <= 8; ++col) {
            if (board.at(row, col) != Disc::Empty) continue;
            const std::optional<Board> after = boardAfterMove(board, row, col, side);
            if (after) best = std::max(best, -worldMinimax(*after, opponentOf(side)));
        }
    if (best > -65) return best;
    if (passed) return records::worldMargin(board, side);
    return -worldMinimax(board, opponentOf(side), true);
}

TEST(WorldSolve, GivesTheEmptySquaresToTheWinner) {
    const std::vector<test::GamePosition> positions =
        test::withEmpties(test::randomGamePositions(27, 400), 1, 8);
    int differing = 0;
    for (size_t i = 0; i < positions.size(); i += 7) {
        const test::GamePosition& p = positions[i];
        SCOPED_TRACE(i);
        const tool::WorldValue world = tool::solveByWorldCount(p.board, p.side);
        EXPECT_EQ(world.value, worldMinimax(p.board, p.side));
        if (!world.move.isNone()) {
            const Board after = *boardAfterMove(p.board, world.move.row, world.move.col, p.side);
            EXPECT_EQ(-worldMinimax(after, opponentOf(p.side)), world.value);
        } else {
            EXPECT_FALSE(hasLegalMove(p.board, p.side));
        }
        differing += world.value != test::referenceSolve(p.board, p.side).value;
    }
    EXPECT_GT(differing, 0); // the positions hold games that end with empty squares
}

} // namespace
