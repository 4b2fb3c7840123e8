#include "engine/solve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/notation.h"
#include "support.h"
#include "tests/support/minimax.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

namespace flipdom {
namespace {

using test::boardFrom;
using test::squareFrom;

// Records, in order, what the solver reports: "start <depth>" and "line end".
class DrawingRecorder : public EngineHooks {
  public:
    void solveStarted(int searchDepth) override {
        events.push_back("start " + std::to_string(searchDepth));
    }
    void endTextLine() override { events.push_back("line end"); }
    std::vector<std::string> events;
};

EngineResult solve(const Board& board, Side side, EngineHooks& hooks,
                   PassCode passCodeBefore = PassCode::None) {
    EngineRequest request = requestFor(board, side, test::tables());
    request.searchDepth = 9;
    request.passCode = passCodeBefore;
    return solveEndgame(request, hooks);
}

TEST(Solve, AnswersTheListedPositions) {
    for (const std::vector<std::string>& c : test::readCases("solve.txt")) {
        SCOPED_TRACE(c[0] + " " + c[1]);
        EngineHooks quiet;
        const EngineResult s = solve(boardFrom(c[0]), *parseSide(c[1]), quiet);
        EXPECT_EQ(s.move, squareFrom(c[2]));
        EXPECT_EQ(s.value, std::stoi(c[3]));
        EXPECT_EQ(static_cast<int>(s.passCode), std::stoi(c[4]));
    }
}

TEST(Solve, FillingTheLastSquareKeepsThePassCode) {
    const Board board = boardFrom(test::OnlyWhiteCanFillA1);
    EngineHooks quiet;
    const EngineResult s = solve(board, Side::White, quiet, PassCode::HumanMustPass);
    EXPECT_EQ(s.move, (Square{1, 1}));
    EXPECT_EQ(s.passCode, PassCode::HumanMustPass);
}

TEST(Solve, OpponentsMovesAreSolvedBeforePassing) {
    const Board board = boardFrom(test::BlackCannotMove);
    EngineHooks quiet;
    const EngineResult s = solve(board, Side::Black, quiet);
    EXPECT_EQ(s.move, NoSquare);
    EXPECT_EQ(s.nodes, 4u); // White's a1 then f8, and f8 then a1
}

TEST(Solve, StartFirstAndALineEndAfterAChosenMove) {
    const Board worked =
        boardFrom("XOOXXXXX-XOOXXXXXXXXOXOXOXXXXXOXOXXXXXOXOXXXXOXXOXX-XOXXOOOOOO-X");
    DrawingRecorder chosen;
    solve(worked, Side::White, chosen);
    EXPECT_EQ(chosen.events, (std::vector<std::string>{"start 9", "line end"}));

    DrawingRecorder passing; // Black has no move there: no line end
    solve(boardFrom(test::BlackCannotMove), Side::Black, passing);
    EXPECT_EQ(passing.events, (std::vector<std::string>{"start 9"}));

    DrawingRecorder full; // no square left: no solve at all
    solve(boardFrom(std::string(32, 'X') + std::string(32, 'O')), Side::Black, full);
    EXPECT_TRUE(full.events.empty());
}

// Exact values and the first best move, through passes and early ends of the game.
TEST(Solve, AgreesWithFullMinimax) {
    std::mt19937 random(31);
    for (int empties = 1; empties <= 9; ++empties) {
        for (int round = 0; round < 6; ++round) {
            const test::GamePosition start = test::randomPosition(random, empties);
            const Board& board = start.board;
            const Side side = start.side;
            SCOPED_TRACE(boardText(board) + (side == Side::Black ? " X" : " O"));
            EngineHooks quiet;
            const EngineResult s = solve(board, side, quiet);
            const test::Answer expected = test::referenceSolve(board, side);
            EXPECT_EQ(s.move, expected.move);
            EXPECT_EQ(s.value, expected.value);
            if (empties > 1 && !s.move.isNone()) {
                EXPECT_EQ(s.passCode, expected.passCode);
            }
        }
    }
}

} // namespace
} // namespace flipdom
