#include "engine/search.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/notation.h"
#include "support.h"
#include "tests/support/minimax.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

namespace flipdom {
namespace {

using test::boardFrom;
using test::emptiesOf;
using test::squareFrom;
using test::tables;

constexpr EvalWeights Unit{1, 1, 1, 1, 1};

// Records every new best top-level move the search reports.
class ThoughtsRecorder : public EngineHooks {
  public:
    struct Drawing {
        int depth, value;
        PrincipalLine line;
    };
    void bestMoveFound(int depth, int value, const PrincipalLine& line,
                       const EmptySquares&) override {
        drawings.push_back({depth, value, line});
    }
    std::vector<Drawing> drawings;
};

EngineRequest searchRequest(const Board& board, Side side, int depth) {
    EngineRequest request = requestFor(board, side, tables());
    request.searchDepth = depth;
    request.weights = Unit;
    return request;
}

EngineResult search(const Board& board, Side side, int depth, EngineHooks& hooks) {
    return searchMove(searchRequest(board, side, depth), hooks);
}

// The square of a principal-line entry, NoSquare for an entry with no move.
Square lineSquare(const EmptySquares& empties, int16_t entry) {
    return entry == 0 ? NoSquare : Square{empties.row[entry], empties.col[entry]};
}

TEST(Search, AnswersTheListedPositions) {
    for (const std::vector<std::string>& c : test::readCases("search.txt")) {
        SCOPED_TRACE(c[0] + " " + c[1] + " depth " + c[2]);
        const Board board = boardFrom(c[0]);
        const int depth = std::stoi(c[2]);
        EngineHooks quiet;
        const EngineResult s = search(board, *parseSide(c[1]), depth, quiet);
        EXPECT_EQ(s.move, squareFrom(c[3]));
        EXPECT_EQ(s.value, std::stoi(c[4]));
        EXPECT_EQ(static_cast<int>(s.passCode), std::stoi(c[5]));
        const EmptySquares empties = emptiesOf(board);
        for (size_t i = 6; i < c.size(); ++i)
            EXPECT_EQ(lineSquare(empties, s.line[depth - (i - 6)]), squareFrom(c[i]))
                << "line entry " << i - 5;
    }
}

TEST(Search, ThoughtsBoxShowsTheStartingSearch) {
    ThoughtsRecorder hooks;
    const Board start = tables().initialPosition;
    const EmptySquares empties = emptiesOf(start);
    searchMove(searchRequest(start, Side::Black, 2), hooks);
    ASSERT_EQ(hooks.drawings.size(), 1u); // the later moves are only as good, not better
    const ThoughtsRecorder::Drawing& d = hooks.drawings[0];
    EXPECT_EQ(d.depth, 2);
    EXPECT_EQ(d.value, -569);
    EXPECT_EQ(lineSquare(empties, d.line[2]), (Square{3, 4}));
    EXPECT_EQ(lineSquare(empties, d.line[1]), (Square{3, 3}));
}

TEST(Search, NoBestMoveReportedWhenThereIsNoMove) {
    ThoughtsRecorder hooks;
    search(boardFrom("OX" + std::string(62, '-')), Side::Black, 3, hooks); // Black must pass
    EXPECT_TRUE(hooks.drawings.empty());
}

TEST(Search, ThoughtsBoxRedrawnAtEachBetterTopMove) {
    std::mt19937 random(5);
    for (int round = 0; round < 6; ++round) {
        const test::GamePosition start = test::randomPosition(random, 36);
        const Board& board = start.board;
        const Side side = start.side;
        ThoughtsRecorder hooks;
        const EngineResult s = search(board, side, 3, hooks);
        ASSERT_FALSE(hooks.drawings.empty());
        for (size_t i = 1; i < hooks.drawings.size(); ++i)
            EXPECT_GT(hooks.drawings[i].value, hooks.drawings[i - 1].value);
        EXPECT_EQ(hooks.drawings.back().value, s.value);
        EXPECT_EQ(hooks.drawings.back().line, s.line);
    }
}

// The one-level cut-off must not change what a full minimax finds: the same value, the first
// best move in square order, and the same pass answer, through passes and finished games.
void expectAgreesWithFullMinimax(const test::GamePosition& start, int depth) {
    const Board& board = start.board;
    const Side side = start.side;
    SCOPED_TRACE(boardText(board) + (side == Side::Black ? " X" : " O") + " depth " +
                 std::to_string(depth));
    EngineHooks quiet;
    const EngineResult s = search(board, side, depth, quiet);
    const test::Answer expected = test::referenceSearch(board, side, depth, Unit);
    EXPECT_EQ(s.move, expected.move);
    EXPECT_EQ(s.value, expected.value);
    EXPECT_EQ(s.passCode, expected.passCode);
}

TEST(Search, AgreesWithFullMinimax) {
    std::mt19937 random(2024);
    for (int empties : {52, 44, 36, 28, 20, 14, 10, 7, 4}) {
        for (int round = 0; round < 4; ++round) {
            const test::GamePosition start = test::randomPosition(random, empties);
            for (int depth : {2, 3}) expectAgreesWithFullMinimax(start, depth);
        }
    }
}

TEST(Search, AgreesWithFullMinimaxDeeperNearTheEnd) {
    std::mt19937 random(99);
    for (int round = 0; round < 8; ++round)
        expectAgreesWithFullMinimax(test::randomPosition(random, 9), 6);
}

} // namespace
} // namespace flipdom
