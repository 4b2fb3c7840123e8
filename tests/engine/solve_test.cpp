#include "engine/solve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/notation.h"
#include "support.h"

namespace flipdom {
namespace {

using testing::boardFrom;
using testing::emptiesOf;
using testing::squareFrom;

// Records, in order, what the solver draws: "notice <mode> <depth>" and "line end".
class DrawingRecorder : public EngineHooks {
  public:
    void drawSolverNotice(int displayMode, int searchDepth) override {
        events.push_back("notice " + std::to_string(displayMode) + " " +
                         std::to_string(searchDepth));
    }
    void endTextLine() override { events.push_back("line end"); }
    std::vector<std::string> events;
};

struct Solved {
    Square move;
    int16_t passCode = 0;
    SolveReport report;
};

Solved solve(const Board& board, int16_t side, EngineHooks& hooks, int16_t passCodeBefore = 0,
             int showThoughts = 0) {
    const EmptySquares empties = emptiesOf(board);
    Solved s;
    s.passCode = passCodeBefore;
    s.report = solveEndgame(0, s.passCode, board, side, s.move.row, s.move.col, empties, 9,
                            showThoughts, hooks);
    return s;
}

TEST(Solve, AnswersTheListedPositions) {
    for (const std::vector<std::string>& c : testing::readCases("solve.txt")) {
        SCOPED_TRACE(c[0] + " " + c[1]);
        EngineHooks quiet;
        const Solved s = solve(boardFrom(c[0]), *parseSide(c[1]), quiet);
        EXPECT_EQ(s.move, squareFrom(c[2]));
        EXPECT_EQ(s.report.value, std::stoi(c[3]));
        EXPECT_EQ(s.passCode, std::stoi(c[4]));
    }
}

TEST(Solve, FillingTheLastSquareKeepsThePassCode) {
    const Board board =
        boardFrom("-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO");
    EngineHooks quiet;
    const Solved s = solve(board, White, quiet, 1);
    EXPECT_EQ(s.move, (Square{1, 1}));
    EXPECT_EQ(s.passCode, 1);
}

TEST(Solve, OpponentsMovesAreSolvedBeforePassing) {
    const Board board =
        boardFrom("-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-XO");
    EngineHooks quiet;
    const Solved s = solve(board, Black, quiet);
    EXPECT_EQ(s.move, Square{});
    EXPECT_EQ(s.report.nodes, 4u); // White's a1 then f8, and f8 then a1
}

TEST(Solve, NoticeFirstAndALineEndAfterAChosenMove) {
    const Board worked =
        boardFrom("XOOXXXXX-XOOXXXXXXXXOXOXOXXXXXOXOXXXXXOXOXXXXOXXOXX-XOXXOOOOOO-X");
    DrawingRecorder shown;
    solve(worked, White, shown, 0, 1);
    EXPECT_EQ(shown.events, (std::vector<std::string>{"notice 0 9", "line end"}));

    DrawingRecorder hidden;
    solve(worked, White, hidden, 0, 0);
    EXPECT_EQ(hidden.events, (std::vector<std::string>{"line end"}));

    DrawingRecorder passing; // Black has no move there: no line end
    solve(boardFrom("-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-XO"), Black,
          passing);
    EXPECT_TRUE(passing.events.empty());
}

// Exact values and the first best move, through passes and early ends of the game.
TEST(Solve, AgreesWithFullMinimax) {
    std::mt19937 random(31);
    for (int empties = 1; empties <= 9; ++empties) {
        for (int round = 0; round < 6; ++round) {
            int16_t side = Black;
            const Board board = testing::randomPosition(random, empties, side);
            SCOPED_TRACE(boardText(board) + (side == Black ? " X" : " O"));
            EngineHooks quiet;
            const Solved s = solve(board, side, quiet);
            const testing::Answer expected = testing::referenceSolve(board, side);
            EXPECT_EQ(s.move, expected.move);
            EXPECT_EQ(s.report.value, expected.value);
            if (empties > 1 && s.move.row != 0) {
                EXPECT_EQ(s.passCode, expected.passCode);
            }
        }
    }
}

} // namespace
} // namespace flipdom
