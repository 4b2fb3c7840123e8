#include "engine/evaluate.h"

#include <gtest/gtest.h>

#include "support.h"
#include "tests/support/positions.h"
#include "tests/support/random_play.h"

namespace flipdom {
namespace {

using test::boardFrom;
using test::tables;

constexpr EvalWeights Unit{1, 1, 1, 1, 1};

EvaluationTerms termsOf(std::string_view board, Side side, int emptyCount) {
    return evaluationTerms(boardFrom(board), side, emptyCount, tables().cSquares);
}

// White on (3,3), (4,4), (5,5), Black on (3,4), (4,5), (5,4): the position after d3, c3.
constexpr std::string_view AfterD3C3 =
    "------------------OX-------OX------XO---------------------------";

TEST(Evaluate, WorkedExampleBlackToMove) {
    const EvaluationTerms t = termsOf(AfterD3C3, Side::Black, 58);
    EXPECT_EQ(t.frontierTerm, -467);
    EXPECT_EQ(t.mobilityTerm, -34);
    EXPECT_EQ(t.discTerm, 0);
    EXPECT_EQ(t.safetyTerm, 0);
    EXPECT_EQ(t.cornerTerm, 0);
    EXPECT_EQ(t.edgeTerm, 0);
    EXPECT_EQ(t.parityTerm, 0);
    EXPECT_EQ(evaluatePosition(boardFrom(AfterD3C3), Side::Black, 58, Unit, tables().cSquares),
              -569);
}

TEST(Evaluate, WorkedExampleWhiteToMove) {
    const EvaluationTerms t = termsOf(AfterD3C3, Side::White, 58);
    EXPECT_EQ(t.mobilityTerm, 42);
    EXPECT_EQ(t.frontierTerm, -467);
    EXPECT_EQ(evaluatePosition(boardFrom(AfterD3C3), Side::White, 58, Unit, tables().cSquares),
              -341);
}

struct WipeOutCase {
    const char* name;
    const char* board;
    Side side;
    int16_t value;
};

TEST(Evaluate, SideDownToOneDiscOrNone) {
    const WipeOutCase cases[] = {
        {"side to move has one disc",
         "X------------------------------------------------------------OOO", Side::Black, -25000},
        {"side to move has none",
         "---------------------------------------------------------OOOOOOO", Side::Black, -25000},
        {"other side has one disc",
         "X------------------------------------------------------------OOO", Side::White, 25000},
        {"other side has none", "OOO-------------------------------------------------------------",
         Side::White, 25000},
        {"both have one disc: the other side's test wins",
         "X------------------------------------------------------------O--", Side::Black, 25000},
    };
    for (const WipeOutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluatePosition(boardFrom(c.board), c.side, 30, Unit, tables().cSquares),
                  c.value);
    }
}

struct EdgeCase {
    const char* name;
    const char* board; // start-position centre plus an edge pattern on row 1; Black to move
    int edgeTerm;
};

TEST(Evaluate, EdgePatternsNextToTheCorners) {
    const EdgeCase cases[] = {
        {"lone own disc on a C-square",
         "-X-------------------------OX------XO---------------------------", -10},
        {"lone opponent disc on a C-square",
         "-O-------------------------OX------XO---------------------------", 10},
        {"own C-square disc with a hole beside it",
         "-X-X-----------------------OX------XO---------------------------", -300},
        {"own disc next to an own corner",
         "XX-------------------------OX------XO---------------------------", 0},
        {"opponent disc next to an opponent corner",
         "OO-------------------------OX------XO---------------------------", 10},
        {"own C-square disc that can be flipped",
         "-XO------------------------OX------XO---------------------------", -10},
        {"flippable, opponent disc then two gaps then own",
         "-XO--X---------------------OX------XO---------------------------", -300},
        {"flippable, opponent disc between own discs",
         "-XOX-----------------------OX------XO---------------------------", -300},
        {"own disc, far corner taken by the opponent",
         "-X-----O-------------------OX------XO---------------------------", -300},
        {"own run to the far C-square gap, own X-square behind",
         "-XXXXX-------XX------------OX------XO---------------------------", -160},
        {"own run, opponent X-square backed by an own disc inward",
         "-XXXXX-------OO-------O----OX-X----XO---------------------------", -210},
        {"own pair, gap, opponent run, safe opponent X-square",
         "-XX-OO--------O------------OX------XO---------------------------", -110},
        {"opponent run to the gap, opponent X-square behind",
         "-OOOOO-------OO------------OX------XO---------------------------", 160},
        {"opponent pair with a hole",
         "-OO-O----------------------OX------XO---------------------------", 300},
        {"opponent run, own X-square backed by an opponent disc inward",
         "-OOOOO-------XX-------X----OX-O----XO---------------------------", 210},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(termsOf(c.board, Side::Black, 50).edgeTerm, c.edgeTerm);
    }
}

// The top-left quadrant full but for a1 (legal for Black only), the rest of the board empty.
constexpr std::string_view OneEmptyInQuadrant =
    "-OXX----XOXX----XXXX----XXXX------------------------------------";
// The same with a2 empty too, also legal for Black only.
constexpr std::string_view TwoEmptiesInQuadrant =
    "-OXX-----OXX----XXXX----XXXX------------------------------------";

TEST(Evaluate, ParityOnlyFromThirtyEmptySquaresDown) {
    EXPECT_EQ(termsOf(OneEmptyInQuadrant, Side::Black, 30).parityTerm, 800);
    EXPECT_EQ(termsOf(OneEmptyInQuadrant, Side::Black, 31).parityTerm, 0);
    EXPECT_EQ(termsOf(TwoEmptiesInQuadrant, Side::Black, 30).parityTerm, -100);
}

TEST(Evaluate, MobilityWhenASideHasNoMove) {
    // Black on a1 and a8 can take d1 and d8; White's discs next to them can never be flanked.
    constexpr std::string_view board =
        "XOO-----------------------------------------------------XOO-----";
    EXPECT_EQ(termsOf(board, Side::Black, 50).mobilityTerm, 170 * 2 - 170);
    EXPECT_EQ(termsOf(board, Side::White, 50).mobilityTerm, -170);
}

TEST(Evaluate, DiscTermProductBeyondSixteenBits) {
    // Two Black discs against 22 White ones: 60 x (1100 - 100) = 60,000 before the division.
    constexpr std::string_view board =
        "X-----------------------OOOOOOOOOOOOOOOOOOOOOO-----------------X";
    EXPECT_EQ(termsOf(board, Side::Black, 60).discTerm, 12000);
}

TEST(Evaluate, WeightsOnlyCountWhenTheFirstIsNotOne) {
    std::mt19937 random(7);
    for (int empties : {50, 40, 30, 20, 10}) {
        const test::GamePosition start = test::randomPosition(random, empties);
        const Board& board = start.board;
        const Side side = start.side;
        const auto value = [&](EvalWeights w) {
            return evaluatePosition(board, side, empties, w, tables().cSquares);
        };
        SCOPED_TRACE(empties);
        EXPECT_EQ(value({1, 5, 5, 5, 5}), value(Unit));
    }
}

// The worked example's discs and a Black one on f6, 57 empty squares: Black has 4 discs to
// White's 3. With Black to move discTerm = (57 x ((100 x 3) div 4 - 100)) div 5 = -1425 div 5
// = -285; with White to move (57 x ((100 x 4) div 3 - 100)) div 5 = 1881 div 5 = 376.
TEST(Evaluate, FirstWeightScalesTheDiscTermAlone) {
    const Board board =
        boardFrom("------------------OX-------OX------XO--------X------------------");
    for (auto [side, discTerm] : {std::pair<Side, int>{Side::Black, -285}, {Side::White, 376}}) {
        const auto value = [&, side = side](EvalWeights w) {
            return evaluatePosition(board, side, 57, w, tables().cSquares);
        };
        SCOPED_TRACE(signOf(side));
        EXPECT_EQ(evaluationTerms(board, side, 57, tables().cSquares).discTerm, discTerm);
        EXPECT_EQ(value({2, 1, 1, 1, 1}) - value(Unit), discTerm);
        EXPECT_EQ(value({3, 1, 1, 1, 1}) - value(Unit), 2 * discTerm);
    }
}

TEST(Evaluate, SameValueUnderSymmetriesAndColourSwap) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const int empties = 8 + round;
        const test::GamePosition start = test::randomPosition(random, empties);
        const Board& board = start.board;
        const Side side = start.side;
        const int16_t value = evaluatePosition(board, side, empties, Unit, tables().cSquares);
        for (int symmetry = 1; symmetry < 8; ++symmetry)
            EXPECT_EQ(evaluatePosition(test::transformed(board, symmetry), side, empties, Unit,
                                       tables().cSquares),
                      value)
                << "symmetry " << symmetry << " of round " << round;
        EXPECT_EQ(evaluatePosition(test::swappedColours(board), opponentOf(side), empties, Unit,
                                   tables().cSquares),
                  value)
            << "colour swap of round " << round;
    }
}

} // namespace
} // namespace flipdom
