// The tool's deep solver: exact final scores by the world's rule for squares left empty (they
// go to the winner), a best move, the same answers on any number of threads, and the stable
// discs its cut-offs rest on.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"
#include "engine/fast/exact_solve.h"
#include "engine/fast/moves.h"
#include "engine/fast/stability.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

using namespace flipdom;

namespace {

// A position and its exact value for the side to move.
struct Case {
    const char* board;
    Side side;
    int value;
};

// The final score of a finished game for `side`: its discs minus the other's, the empty
// squares to the winner.
int finishedScore(const Board& board, Side side) {
    int own = 0, other = 0;
    for (Disc cell : board.cells) {
        own += cell == discOf(side);
        other += cell == discOf(opponentOf(side));
    }
    const int diff = own - other, empty = 64 - own - other;
    return diff > 0 ? diff + empty : diff < 0 ? diff - empty : 0;
}

// The exact score by plain alpha-beta over the board rules, a pass included.
int minimax(const Board& board, Side side, int alpha, int beta) {
    const Side other = opponentOf(side);
    int best = -100;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            if (board.at(row, col) != Disc::Empty) continue;
            const std::optional<Board> after = boardAfterMove(board, row, col, side);
            if (!after) continue;
            best = std::max(best, -minimax(*after, other, -beta, -std::max(alpha, best)));
            if (best >= beta) return best;
        }
    if (best > -100) return best;
    if (!hasLegalMove(board, other)) return finishedScore(board, side);
    return -minimax(board, other, -beta, -alpha);
}

int exactScore(const Board& board, Side side) {
    return minimax(board, side, -100, 100);
}

fast::ExactResult solved(const Board& board, Side side, int threads) {
    return fast::solveExact(board, side,
                            {.threads = threads, .hashMegabytes = 16, .timeLimit = {}});
}

// The move the solver names is legal and worth the score it gives; with no move the side
// to move has none.
void expectBestMove(const Board& board, Side side, const fast::ExactResult& r,
                    const std::function<int(const Board&, Side)>& score) {
    if (r.move.isNone()) {
        EXPECT_FALSE(hasLegalMove(board, side));
        return;
    }
    const std::optional<Board> after = boardAfterMove(board, r.move.row, r.move.col, side);
    ASSERT_TRUE(after) << "the move is not legal";
    const Side other = opponentOf(side);
    const int afterMove = hasLegalMove(*after, other)  ? -score(*after, other)
                          : hasLegalMove(*after, side) ? score(*after, side)
                                                       : finishedScore(*after, side);
    EXPECT_EQ(afterMove, r.value);
}

TEST(ExactSolve, AgreesWithMinimaxToTheEnd) {
    const auto pool = test::withEmpties(test::randomGamePositions(29, 60), 0, 9);
    ASSERT_GT(pool.size(), 300u);
    for (const test::GamePosition& p : pool) {
        SCOPED_TRACE(boardText(p.board));
        const int want = exactScore(p.board, p.side);
        const fast::ExactResult r = solved(p.board, p.side, 1);
        ASSERT_TRUE(r.complete);
        EXPECT_EQ(r.value, want);
        expectBestMove(p.board, p.side, r, exactScore);
    }
}

// Squares nobody can fill go to the winner, and a draw splits them.
TEST(ExactSolve, GivesTheEmptySquaresToTheWinner) {
    const Case cases[] = {
        {"XX-------------------------------------------------------------O", Side::Black, 62},
        {"XX-------------------------------------------------------------O", Side::White, -62},
        {"X--------------------------------------------------------------O", Side::Black, 0},
        // White cannot move; Black takes a8 and the game ends 3-0 with 61 squares empty.
        {"XO----------------------------------------------------------X--X", Side::White, -64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        const Board board = test::boardFrom(c.board);
        EXPECT_EQ(exactScore(board, c.side), c.value); // the rule itself, by the board rules
        const fast::ExactResult r = solved(board, c.side, 2);
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.move, NoSquare);
    }
}

// Well-known test positions with their published scores, on one thread and on four, where
// the threads share the moves of many nodes.
TEST(ExactSolve, SolvesKnownTestPositionsOnAnyNumberOfThreads) {
    const Case cases[] = {
        {"--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO--", Side::Black, 18},
        {"---X-X--X-XXXX--XXXXOXXXXXXOOOOOXXOXXXO-XOXXXXO-XOOXXX--XOOXXO--", Side::White, 8},
        {"--XXXXX--OOOXX---OOOXXXX-OXOXOXXOXXXOXXX--XOXOXX--OXOOO--OOOOO--", Side::Black, 14},
        {"--OOOO--X-OOOOO-XXOOXOXXXOXOXXXXXXXOXXXX-XXOXOXX--OXXX-X----X---", Side::White, 2},
    };
    const auto score = [](const Board& b, Side s) { return solved(b, s, 1).value; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        const Board board = test::boardFrom(c.board);
        for (int threads : {1, 4}) {
            const fast::ExactResult r = solved(board, c.side, threads);
            ASSERT_TRUE(r.complete);
            EXPECT_EQ(r.value, c.value) << threads << " threads";
            expectBestMove(board, c.side, r, score);
        }
    }
}

TEST(ExactSolve, RandomPositionsGetTheSameScoreOnAnyNumberOfThreads) {
    std::mt19937 random(2027);
    for (int i = 0; i < 12; ++i) {
        const test::GamePosition p = test::randomPosition(random, 14 + i % 5);
        SCOPED_TRACE(boardText(p.board));
        EXPECT_EQ(solved(p.board, p.side, 3).value, solved(p.board, p.side, 1).value);
    }
}

TEST(ExactSolve, StopsAtTheTimeLimit) {
    const Board start =
        test::boardFrom("---------------------------OX------XO---------------------------");
    const fast::ExactResult r = fast::solveExact(
        start, Side::Black, {.threads = 2, .timeLimit = std::chrono::milliseconds(20)});
    EXPECT_FALSE(r.complete);
}

// Each disc counted stable keeps its colour along every continuation of the game.
void expectStableKept(const fast::SidePair& p, fast::Bitboard stableOwn,
                      fast::Bitboard stableOther) {
    ASSERT_EQ(p.own & stableOwn, stableOwn);
    ASSERT_EQ(p.other & stableOther, stableOther);
    fast::Bitboard moves = fast::legalMoves(p.own, p.other);
    if (!moves) {
        if (fast::legalMoves(p.other, p.own))
            expectStableKept({p.other, p.own}, stableOther, stableOwn);
        return;
    }
    for (; moves; moves &= moves - 1)
        expectStableKept(fast::afterMove(p, fast::lowestIndex(moves)), stableOther, stableOwn);
}

TEST(ExactSolve, StableDiscsNeverTurn) {
    const auto pool = test::withEmpties(test::randomGamePositions(7, 20), 1, 7);
    int found = 0;
    for (const test::GamePosition& p : pool) {
        SCOPED_TRACE(boardText(p.board));
        const fast::SidePair sides = fast::sidesOf(p.board, p.side);
        const fast::Bitboard filled = sides.own | sides.other;
        const fast::Bitboard own = fast::stableDiscs(sides.own, filled);
        const fast::Bitboard other = fast::stableDiscs(sides.other, filled);
        found += fast::popCount(own | other);
        expectStableKept(sides, own, other);
    }
    EXPECT_GT(found, static_cast<int>(pool.size())); // the test sees stable discs at all
}

} // namespace
