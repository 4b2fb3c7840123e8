// The fast player against the reference player on positions of random games: every field of
// every answer, and every drawing the search asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board/legal.h"
#include "board/notation.h"
#include "engine/fast/player.h"
#include "engine/reference_player.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

using namespace flipdom;
using flipdom::test::GamePosition;
using flipdom::test::randomGamePositions;
using flipdom::test::withEmpties;

namespace {

struct ThoughtsBox {
    int depth, value;
    PrincipalLine line;
    bool operator==(const ThoughtsBox&) const = default;
};

// Records what the player reports, in order.
struct RecordingHooks : EngineHooks {
    std::vector<ThoughtsBox> boxes;
    std::vector<int> notices; // the searchDepth of each solve's start
    int lineEnds = 0;
    void bestMoveFound(int depth, int value, const PrincipalLine& line,
                       const EmptySquares&) override {
        boxes.push_back({depth, value, line});
    }
    void solveStarted(int searchDepth) override { notices.push_back(searchDepth); }
    void endTextLine() override { ++lineEnds; }
};

// The inputs of one call, drawn from a seed so that a failure names what to rerun.
struct Call {
    GamePosition position;
    EngineRequest request;
};

std::string describe(const Call& c) {
    std::string w;
    for (int16_t x : c.request.weights) w += std::to_string(x) + " ";
    return boardText(c.position.board) + (c.position.side == Side::Black ? " X" : " O") +
           " depth " + std::to_string(c.request.searchDepth) + " weights " + w +
           "passCode before " + std::to_string(static_cast<int>(c.request.passCode));
}

// Weights as the lower levels draw them (-2..8 or 1..6), or the unit weights of Master.
EvalWeights weightsFor(std::mt19937& random) {
    EvalWeights w{1, 1, 1, 1, 1};
    switch (random() % 3) {
    case 0:
        for (int16_t& x : w) x = static_cast<int16_t>(static_cast<int>(random() % 11) - 2);
        break;
    case 1:
        for (int16_t& x : w) x = static_cast<int16_t>(1 + random() % 6);
        break;
    }
    return w;
}

Call callFor(const GamePosition& p, int depth, std::mt19937& random) {
    Call c{p, requestFor(p.board, p.side, loadBuiltInTables())};
    c.request.searchDepth = depth;
    c.request.weights = weightsFor(random);
    c.request.passCode = static_cast<PassCode>(random() % 3);
    return c;
}

// Every field of a search's answer but the nodes, which count each player's own moves.
struct SearchAnswer {
    Square move;
    int16_t value;
    PassCode passCode;
    PrincipalLine line;
    std::vector<ThoughtsBox> boxes;
    bool operator==(const SearchAnswer&) const = default;
};

SearchAnswer searchWith(Player& player, const Call& c) {
    RecordingHooks hooks;
    const EngineResult r = player.search(c.request, hooks);
    return {r.move, r.value, r.passCode, r.line, hooks.boxes};
}

struct SolveAnswer {
    Square move;
    int16_t value;
    PassCode passCode;
    std::vector<int> notices;
    int lineEnds;
    bool operator==(const SolveAnswer&) const = default;
};

SolveAnswer solveWith(Player& player, const Call& c) {
    RecordingHooks hooks;
    const EngineResult r = player.solve(c.request, hooks);
    return {r.move, r.value, r.passCode, hooks.notices, hooks.lineEnds};
}

fast::FastPlayer Fast;
ReferencePlayer Reference;

// Every n-th position of `positions`, so that a phase takes its positions from many games.
std::vector<GamePosition> spread(const std::vector<GamePosition>& positions, size_t count) {
    std::vector<GamePosition> chosen;
    size_t step = std::max<size_t>(1, positions.size() / count);
    for (size_t i = 0; i < positions.size() && chosen.size() < count; i += step)
        chosen.push_back(positions[i]);
    return chosen;
}

bool canMove(const GamePosition& p) {
    return hasLegalMove(p.board, p.side);
}

int legalMoveCount(const GamePosition& p) {
    int n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) n += isLegalMove(p.board, r, c, p.side);
    return n;
}

// The evaluation of both sides of many positions, with root empty counts on both sides of the
// parity threshold and random weights.
TEST(FastAgainstReference, Evaluation) {
    const CSquareTable cSquares = loadBuiltInTables().cSquares;
    std::mt19937 random(7);
    for (const GamePosition& p : randomGamePositions(7, 150)) {
        for (Side side : {Side::Black, Side::White}) {
            for (int emptyCount : {1, 9, 30, 31, 58, p.empties + 3}) {
                EvalWeights w = weightsFor(random);
                ASSERT_EQ(Fast.evaluate(p.board, side, emptyCount, w, cSquares),
                          Reference.evaluate(p.board, side, emptyCount, w, cSquares))
                    << boardText(p.board) << " side " << signOf(side) << " empties " << emptyCount;
            }
        }
    }
}

// Positions of one phase of the game and the depths searched there: deeper where the tree is
// smaller, so that the reference search stays quick.
struct SearchPhase {
    const char* name;
    int fewest, most; // empty squares
    std::vector<int> depths;
    size_t positions;
    bool (*keep)(const GamePosition&);
};

void PrintTo(const SearchPhase& phase, std::ostream* out) {
    *out << phase.name;
}

bool anyPosition(const GamePosition&) {
    return true;
}
bool forcedOrNone(const GamePosition& p) {
    return legalMoveCount(p) <= 1;
}

class SearchPhaseTest : public testing::TestWithParam<SearchPhase> {};

TEST_P(SearchPhaseTest, SameAnswersAndDrawings) {
    const SearchPhase& phase = GetParam();
    std::mt19937 random(11);
    std::vector<GamePosition> pool;
    for (const GamePosition& p :
         withEmpties(randomGamePositions(11, 400), phase.fewest, phase.most))
        if (phase.keep(p)) pool.push_back(p);
    const auto positions = spread(pool, phase.positions);
    ASSERT_EQ(positions.size(), phase.positions);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Call c = callFor(positions[i], phase.depths[i % phase.depths.size()], random);
        SCOPED_TRACE(describe(c));
        ASSERT_EQ(searchWith(Fast, c), searchWith(Reference, c));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SearchPhaseTest,
    testing::Values(SearchPhase{"Opening", 46, 60, {2, 3, 4, 5}, 60, anyPosition},
                    SearchPhase{"MiddleGame", 30, 45, {2, 3, 4, 5, 6}, 80, anyPosition},
                    SearchPhase{"LateMiddleGame", 18, 29, {3, 4, 5, 6, 7}, 60, anyPosition},
                    SearchPhase{"Endgame", 1, 17, {2, 3, 4, 5, 6, 7, 8, 9}, 96, anyPosition},
                    SearchPhase{"DeepLateMiddleGame", 18, 22, {8, 9}, 4, anyPosition},
                    SearchPhase{"ForcedMovesAndPasses", 0, 40, {2, 3, 5, 7, 9}, 40, forcedOrNone}));

// Positions with a given number of empty squares, solved: with moves, with a pass at the root,
// and finished; 0 and 16 are beyond the solver and change nothing.
struct SolveCase {
    int empties;
    size_t positions;
};

void PrintTo(const SolveCase& sc, std::ostream* out) {
    *out << sc.empties << " empty squares";
}

class SolveCaseTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveCaseTest, SameAnswers) {
    const SolveCase& sc = GetParam();
    std::mt19937 random(13 + sc.empties);
    const auto pool = withEmpties(randomGamePositions(13, 300), sc.empties, sc.empties);
    auto positions = spread(pool, sc.positions);
    for (const GamePosition& p : pool) // the side to move passes or the game is over
        if (!canMove(p) && positions.size() < sc.positions + 3) positions.push_back(p);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Call c = callFor(positions[i], 2 + static_cast<int>(random() % 8), random);
        SCOPED_TRACE(describe(c));
        ASSERT_EQ(solveWith(Fast, c), solveWith(Reference, c));
    }
}

INSTANTIATE_TEST_SUITE_P(EmptyCounts, SolveCaseTest,
                         testing::Values(SolveCase{0, 4}, SolveCase{1, 20}, SolveCase{2, 20},
                                         SolveCase{3, 20}, SolveCase{4, 20}, SolveCase{5, 20},
                                         SolveCase{6, 20}, SolveCase{7, 16}, SolveCase{8, 16},
                                         SolveCase{9, 12}, SolveCase{10, 10}, SolveCase{11, 8},
                                         SolveCase{12, 6}, SolveCase{13, 4}, SolveCase{14, 3},
                                         SolveCase{15, 3}, SolveCase{16, 4}),
                         [](const auto& instance) {
                             return std::to_string(instance.param.empties);
                         });

// The game abandons a search by throwing from the escape check; the next search must not be
// misled by what the abandoned one left in the memory.
struct Abandon {};
struct AbandoningHooks : EngineHooks {
    void checkEscape() override { throw Abandon{}; }
};

TEST(FastAgainstReference, AbandonedSearchLeavesNoTrace) {
    std::mt19937 random(17);
    const auto positions = spread(withEmpties(randomGamePositions(17, 40), 12, 30), 10);
    for (const GamePosition& p : positions) {
        Call c = callFor(p, 7, random);
        SCOPED_TRACE(describe(c));
        AbandoningHooks abandon;
        EXPECT_THROW(Fast.search(c.request, abandon), Abandon);
        c.request.searchDepth = 6;
        ASSERT_EQ(searchWith(Fast, c), searchWith(Reference, c));
        if (p.empties <= 15) {
            EXPECT_THROW(Fast.solve(c.request, abandon), Abandon);
            ASSERT_EQ(solveWith(Fast, c), solveWith(Reference, c));
        }
    }
}

// The candidate list decides between equal values; in reverse order other moves and lines win.
TEST(FastAgainstReference, CandidateOrderDecidesTies) {
    std::mt19937 random(19);
    for (const GamePosition& p : spread(randomGamePositions(19, 40), 40)) {
        Call c = callFor(p, 2 + static_cast<int>(random() % 4), random);
        EmptySquares& e = c.request.empties;
        std::reverse(e.row.begin() + 1, e.row.begin() + 1 + e.count);
        std::reverse(e.col.begin() + 1, e.col.begin() + 1 + e.count);
        SCOPED_TRACE(describe(c) + " candidates reversed");
        ASSERT_EQ(searchWith(Fast, c), searchWith(Reference, c));
        if (p.empties <= 12) {
            ASSERT_EQ(solveWith(Fast, c), solveWith(Reference, c));
        }
    }
}

// Depths the search has no frames for search nothing: no move, no drawing, and the pass code as
// it stood.
TEST(FastAgainstReference, DepthsOutsideTheFramesChangeNothing) {
    std::mt19937 random(23);
    const GamePosition start = randomGamePositions(23, 1).front();
    for (int depth : {-1, 0, 1, 61, 100}) {
        Call c = callFor(start, depth, random);
        SCOPED_TRACE(describe(c));
        const SearchAnswer fast = searchWith(Fast, c);
        EXPECT_EQ(fast, searchWith(Reference, c));
        EXPECT_EQ(fast.move, NoSquare);
        EXPECT_EQ(fast.passCode, c.request.passCode);
        EXPECT_TRUE(fast.boxes.empty());
    }
}

} // namespace
