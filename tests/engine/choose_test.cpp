#include "engine/choose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/legal.h"
#include "support.h"

namespace flipdom {
namespace {

using testing::boardFrom;
using testing::emptiesOf;
using testing::tables;

// Hands out preset reals and logs the reseeding and every draw.
class ScriptedUniform : public UniformSource {
  public:
    explicit ScriptedUniform(std::vector<double> values) : values_(std::move(values)) {}
    void reseed(double seed) override { log.push_back("reseed " + std::to_string(seed)); }
    double next() override {
        log.push_back("draw");
        return values_.at(next_++);
    }
    std::vector<std::string> log;

  private:
    std::vector<double> values_;
    size_t next_ = 0;
};

struct Level {
    int16_t levelCode, masterLevel, searchDepth, endgameThreshold;
};
constexpr Level Novice{2, 0, 2, 3};
constexpr Level Intermediate{1, 0, 2, 6};
constexpr Level Master{0, 1, 4, 10};

// One computer turn on `board` with the book given; `state` carries over between turns.
MoveSource turn(const Board& board, int16_t side, Level level, ComputerTurnState& state,
                const OpeningBook& book = {}, UniformSource* random = nullptr) {
    const EmptySquares empties = emptiesOf(board);
    const ComputerTurnInputs in{board,
                                side,
                                empties,
                                level.searchDepth,
                                0,
                                level.masterLevel,
                                level.levelCode,
                                level.endgameThreshold,
                                0,
                                book,
                                tables().cSquares};
    ScriptedUniform unused({0.5, 0.5, 0.5, 0.5, 0.5});
    EngineHooks quiet;
    return chooseComputerMove(in, state, random ? *random : unused, 1234.5, quiet,
                              referencePlayer());
}

OpeningBook bookWith(const Board& board, int16_t side, Square reply) {
    OpeningBook book;
    book.bookCount = 1;
    for (int r = 1; r <= 8; ++r) book.entries[0].packedRow[r - 1] = packRow(board, r);
    book.entries[0].moveCode = static_cast<int16_t>(side * (10 * reply.row + reply.col));
    return book;
}

Board positionWith(int empties, int16_t& side, unsigned seed = 1) {
    std::mt19937 random(seed);
    return testing::randomPosition(random, empties, side);
}

TEST(Choose, NoviceWeightsAfterReseedingFromTheClock) {
    ScriptedUniform random({0.25, 0.75, 0.0, 0.999, 0.5});
    ComputerTurnState state;
    turn(tables().initialPosition, Black, Novice, state, {}, &random);
    // 10u - 2, halves to the even neighbour: 0.5 -> 0, 5.5 -> 6.
    EXPECT_EQ(state.weights, (EvalWeights{0, 6, -2, 8, 3}));
    EXPECT_EQ(random.log, (std::vector<std::string>{"reseed 1234.500000", "draw", "draw", "draw",
                                                    "draw", "draw"}));
}

TEST(Choose, IntermediateWeights) {
    ScriptedUniform random({0.5, 0.0, 0.999, 0.25, 0.75});
    ComputerTurnState state;
    turn(tables().initialPosition, Black, Intermediate, state, {}, &random);
    // 5u + 1: 3.5 -> 4, 1, 5.995 -> 6, 2.25 -> 2, 4.75 -> 5.
    EXPECT_EQ(state.weights, (EvalWeights{4, 1, 6, 2, 5}));
}

TEST(Choose, MasterKeepsItsWeights) {
    ScriptedUniform random({});
    ComputerTurnState state;
    state.weights = {1, 2, 3, 4, 5};
    turn(tables().initialPosition, Black, Master, state, {}, &random);
    EXPECT_EQ(state.weights, (EvalWeights{1, 2, 3, 4, 5}));
    EXPECT_TRUE(random.log.empty());
}

TEST(Choose, BookAnswersAtMasterOnly) {
    const Board start = tables().initialPosition;
    const OpeningBook book = bookWith(start, Black, {5, 6});

    ComputerTurnState master;
    EXPECT_EQ(turn(start, Black, Master, master, book), MoveSource::Book);
    EXPECT_EQ(master.moveRow, 5);
    EXPECT_EQ(master.moveCol, 6);
    EXPECT_EQ(master.bookActive, 5); // still on for the next turn

    ComputerTurnState novice;
    EXPECT_EQ(turn(start, Black, Novice, novice, book), MoveSource::Search);
    EXPECT_EQ(novice.bookActive, 0);
    EXPECT_EQ(novice.moveRow, 3); // the search's d3, the first of four equal moves
    EXPECT_EQ(novice.moveCol, 4);
}

// A hand-made book may reply with a square that is no move: a1 holds a White disc that Black
// could enclose along the top row (played, it would be overwritten), b8 is empty and encloses
// nothing. Either reply is a miss: the search answers, and the book stays closed.
TEST(Choose, BookReplyThatIsNoLegalMoveCountsAsAMiss) {
    const Board board = boardFrom("OOX-----"
                                  "--------"
                                  "--------"
                                  "---OX---"
                                  "---XO---"
                                  "--------"
                                  "--------"
                                  "--------");
    for (Square reply : {Square{1, 1}, Square{8, 2}}) {
        ComputerTurnState state;
        EXPECT_EQ(turn(board, Black, Master, state, bookWith(board, Black, reply)),
                  MoveSource::Search);
        EXPECT_EQ(state.bookActive, 0);
        EXPECT_TRUE(isLegalMove(board, state.moveRow, state.moveCol, Black));
    }
}

TEST(Choose, BookClosedBelowFortyEmptySquares) {
    int16_t side = Black;
    const Board board = positionWith(39, side);
    ComputerTurnState state;
    EXPECT_EQ(turn(board, side, Master, state, bookWith(board, side, {1, 1})), MoveSource::Search);
    EXPECT_EQ(state.bookActive, 0);
}

TEST(Choose, FirstMissClosesTheBookForTheGame) {
    const Board start = tables().initialPosition;
    const OpeningBook book = bookWith(start, Black, {5, 6});
    int16_t side = Black;
    const Board elsewhere = positionWith(50, side);
    ComputerTurnState state;
    EXPECT_EQ(turn(elsewhere, side, Master, state, book), MoveSource::Search);
    EXPECT_EQ(state.bookActive, 0);
    EXPECT_EQ(turn(start, Black, Master, state, book), MoveSource::Search);
}

TEST(Choose, SolverTakesOverAtTheThreshold) {
    int16_t side = Black;
    ComputerTurnState state;
    EXPECT_EQ(turn(positionWith(4, side), side, Novice, state), MoveSource::Search);
    EXPECT_EQ(turn(positionWith(3, side), side, Novice, state), MoveSource::Solve);
    EXPECT_EQ(turn(positionWith(7, side), side, Intermediate, state), MoveSource::Search);
    EXPECT_EQ(turn(positionWith(6, side), side, Intermediate, state), MoveSource::Solve);
}

TEST(Choose, LastSquareIsTriedEvenWhenItCannotBeTaken) {
    // Only White can fill a1: the solver answers no move, the turn still names a1.
    const Board board =
        boardFrom("-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO");
    ComputerTurnState state;
    EXPECT_EQ(turn(board, Black, Novice, state), MoveSource::Solve);
    EXPECT_EQ(state.moveRow, 1);
    EXPECT_EQ(state.moveCol, 1);
    EXPECT_EQ(state.passCode, 0);
}

TEST(Choose, NoHumanPassWhenTheComputerHasNoMove) {
    // Black cannot move; the solver's passCode 1 (White moving twice) is cleared.
    const Board board =
        boardFrom("-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-XO");
    ComputerTurnState state;
    turn(board, Black, Intermediate, state);
    EXPECT_EQ(state.moveRow, 0);
    EXPECT_EQ(state.passCode, 0);
}

TEST(Choose, GameOverWhenNeitherSideCanMove) {
    const Board board =
        boardFrom("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX----");
    ComputerTurnState state;
    turn(board, Black, Master, state);
    EXPECT_EQ(state.passCode, 2);
}

} // namespace
} // namespace flipdom
