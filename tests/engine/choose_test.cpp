#include "engine/choose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/legal.h"
#include "engine/reference_player.h"
#include "support.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

namespace flipdom {
namespace {

using test::boardFrom;
using test::tables;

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

struct LevelPlay {
    Level level;
    int searchDepth, endgameThreshold;
};
constexpr LevelPlay Novice{Level::Novice, 2, 3};
constexpr LevelPlay Intermediate{Level::Intermediate, 2, 6};
constexpr LevelPlay Master{Level::Master, 4, 10};

// What lives from one turn to the next, as a game keeps it.
struct Carried {
    BookProgress bookProgress{};
    EvalWeights weights{1, 1, 1, 1, 1};
    PassCode passCode = PassCode::None;
};

// One computer turn on `board` with the book given; `carried` goes on to the next turn.
ComputerTurnResult turn(const Board& board, Side side, LevelPlay level, Carried& carried,
                        const OpeningBook& book = {}, UniformSource* random = nullptr,
                        Player* player = nullptr) {
    EngineRequest engine = requestFor(board, side, tables());
    engine.searchDepth = level.searchDepth;
    engine.weights = carried.weights;
    engine.passCode = carried.passCode;
    const ComputerTurnRequest request{.engine = engine,
                                      .book = book,
                                      .level = level.level,
                                      .endgameThreshold = level.endgameThreshold,
                                      .secondsNow = 1234.5,
                                      .bookProgress = carried.bookProgress};
    ScriptedUniform unused({0.5, 0.5, 0.5, 0.5, 0.5});
    EngineHooks quiet;
    ReferencePlayer reference;
    const ComputerTurnResult result =
        chooseComputerMove(request, player ? *player : reference, quiet, random ? *random : unused);
    carried = {result.bookProgress, result.weights, result.passCode};
    return result;
}

OpeningBook bookWith(const Board& board, Side side, Square reply) {
    OpeningBook book;
    book.bookCount = 1;
    for (int r = 1; r <= 8; ++r) book.entries[0].packedRow[r - 1] = packRow(board, r);
    book.entries[0].moveCode = static_cast<int16_t>(signOf(side) * (10 * reply.row + reply.col));
    return book;
}

test::GamePosition positionWith(int empties, unsigned seed = 1) {
    std::mt19937 random(seed);
    return test::randomPosition(random, empties);
}

TEST(Choose, NoviceWeightsAfterReseedingFromTheClock) {
    ScriptedUniform random({0.25, 0.75, 0.0, 0.999, 0.5});
    Carried state;
    turn(tables().initialPosition, Side::Black, Novice, state, {}, &random);
    // 10u - 2, halves to the even neighbour: 0.5 -> 0, 5.5 -> 6.
    EXPECT_EQ(state.weights, (EvalWeights{0, 6, -2, 8, 3}));
    EXPECT_EQ(random.log, (std::vector<std::string>{"reseed 1234.500000", "draw", "draw", "draw",
                                                    "draw", "draw"}));
}

TEST(Choose, IntermediateWeights) {
    ScriptedUniform random({0.5, 0.0, 0.999, 0.25, 0.75});
    Carried state;
    turn(tables().initialPosition, Side::Black, Intermediate, state, {}, &random);
    // 5u + 1: 3.5 -> 4, 1, 5.995 -> 6, 2.25 -> 2, 4.75 -> 5.
    EXPECT_EQ(state.weights, (EvalWeights{4, 1, 6, 2, 5}));
}

TEST(Choose, MasterKeepsItsWeights) {
    ScriptedUniform random({});
    Carried state;
    state.weights = {1, 2, 3, 4, 5};
    turn(tables().initialPosition, Side::Black, Master, state, {}, &random);
    EXPECT_EQ(state.weights, (EvalWeights{1, 2, 3, 4, 5}));
    EXPECT_TRUE(random.log.empty());
}

TEST(Choose, BookAnswersAtMasterOnly) {
    const Board start = tables().initialPosition;
    const OpeningBook book = bookWith(start, Side::Black, {5, 6});

    Carried master;
    const ComputerTurnResult fromBook = turn(start, Side::Black, Master, master, book);
    EXPECT_EQ(fromBook.source, MoveSource::Book);
    EXPECT_EQ(fromBook.move, (Square{5, 6}));
    EXPECT_TRUE(master.bookProgress.open); // still on for the next turn
    EXPECT_EQ(master.bookProgress.column, 6);

    Carried novice;
    const ComputerTurnResult searched = turn(start, Side::Black, Novice, novice, book);
    EXPECT_EQ(searched.source, MoveSource::Search);
    EXPECT_FALSE(novice.bookProgress.open);
    EXPECT_EQ(searched.move, (Square{3, 4})); // the search's d3, the first of four equal moves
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
        Carried state;
        const ComputerTurnResult r =
            turn(board, Side::Black, Master, state, bookWith(board, Side::Black, reply));
        EXPECT_EQ(r.source, MoveSource::Search);
        EXPECT_FALSE(state.bookProgress.open);
        EXPECT_TRUE(isLegalMove(board, r.move.row, r.move.col, Side::Black));
    }
}

TEST(Choose, BookClosedBelowFortyEmptySquares) {
    const auto [board, side, empties] = positionWith(39);
    Carried state;
    EXPECT_EQ(turn(board, side, Master, state, bookWith(board, side, {1, 1})).source,
              MoveSource::Search);
    EXPECT_FALSE(state.bookProgress.open);
}

TEST(Choose, FirstMissClosesTheBookForTheGame) {
    const Board start = tables().initialPosition;
    const OpeningBook book = bookWith(start, Side::Black, {5, 6});
    const test::GamePosition elsewhere = positionWith(50);
    Carried state;
    EXPECT_EQ(turn(elsewhere.board, elsewhere.side, Master, state, book).source,
              MoveSource::Search);
    EXPECT_FALSE(state.bookProgress.open);
    EXPECT_EQ(turn(start, Side::Black, Master, state, book).source, MoveSource::Search);
}

TEST(Choose, SolverTakesOverAtTheThreshold) {
    // Each position with the side to move there (passed in one value: an argument list that
    // both fills and reads the side would read it in an unspecified order).
    struct Case {
        int empties;
        LevelPlay level;
        MoveSource source;
    };
    Carried state;
    for (const Case& c :
         {Case{4, Novice, MoveSource::Search}, Case{3, Novice, MoveSource::Solve},
          Case{7, Intermediate, MoveSource::Search}, Case{6, Intermediate, MoveSource::Solve}}) {
        const test::GamePosition p = positionWith(c.empties);
        EXPECT_EQ(turn(p.board, p.side, c.level, state).source, c.source) << c.empties;
    }
}

// The reference player, counting the searches and the solves asked of it.
struct CountingPlayer : ReferencePlayer {
    int searches = 0, solves = 0;
    EngineResult search(const EngineRequest& request, EngineHooks& hooks) override {
        ++searches;
        return ReferencePlayer::search(request, hooks);
    }
    EngineResult solve(const EngineRequest& request, EngineHooks& hooks) override {
        ++solves;
        return ReferencePlayer::solve(request, hooks);
    }
};

// At the threshold the solver alone answers: a search before it would only cost the
// computer's clock its time.
TEST(Choose, AtTheThresholdNoSearchRunsBeforeTheSolver) {
    struct Case {
        int empties;
        LevelPlay level;
        int searches, solves;
    };
    for (const Case& c : {Case{3, Novice, 0, 1}, Case{4, Novice, 1, 0}, Case{10, Master, 0, 1},
                          Case{11, Master, 1, 0}}) {
        const test::GamePosition p = positionWith(c.empties);
        Carried state;
        CountingPlayer counting;
        turn(p.board, p.side, c.level, state, {}, nullptr, &counting);
        EXPECT_EQ(counting.searches, c.searches) << c.empties;
        EXPECT_EQ(counting.solves, c.solves) << c.empties;
    }
}

TEST(Choose, LastSquareIsTriedEvenWhenItCannotBeTaken) {
    // Only White can fill a1: the solver answers no move, the turn still names a1.
    const Board board = boardFrom(test::OnlyWhiteCanFillA1);
    Carried state;
    const ComputerTurnResult r = turn(board, Side::Black, Novice, state);
    EXPECT_EQ(r.source, MoveSource::Solve);
    EXPECT_EQ(r.move, (Square{1, 1}));
    EXPECT_EQ(r.passCode, PassCode::None);
}

TEST(Choose, NoHumanPassWhenTheComputerHasNoMove) {
    // Black cannot move; the solver's HumanMustPass (White moving twice) is cleared.
    const Board board = boardFrom(test::BlackCannotMove);
    Carried state;
    const ComputerTurnResult r = turn(board, Side::Black, Intermediate, state);
    EXPECT_EQ(r.move.row, 0);
    EXPECT_EQ(r.passCode, PassCode::None);
}

// The book's last column outlives the book: past 40 empty squares, or into a new game at a
// lower level. When the computer then has no move, the search leaves the turn's move at row 0
// and that column, where the human's cursor starts; the solver clears it.
TEST(Choose, ComputerPassKeepsTheBooksColumnOnlyAfterTheSearch) {
    Carried searched{.bookProgress = {.open = false, .column = 6}};
    EXPECT_EQ(turn(boardFrom("OX" + std::string(62, '-')), Side::Black, Novice, searched).move,
              (Square{0, 6}));
    Carried solved{.bookProgress = {.open = false, .column = 6}};
    const Board board = boardFrom(test::BlackCannotMove);
    EXPECT_EQ(turn(board, Side::Black, Intermediate, solved).move, NoSquare);
}

TEST(Choose, GameOverWhenNeitherSideCanMove) {
    const Board board =
        boardFrom("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX----");
    Carried state;
    EXPECT_EQ(turn(board, Side::Black, Master, state).passCode, PassCode::NeitherSideCanMove);
}

} // namespace
} // namespace flipdom
