// GGF records: what the game writes, and what the reader makes of the records Othello programs
// and servers write, damaged ones included.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "board/notation.h"
#include "board/tables.h"
#include "records/ggf_reader.h"
#include "records/ggf_writer.h"
#include "records/replay.h"

namespace {

using namespace flipdom;
using records::GameRecord;
using records::readGgf;

Square at(const char* name) {
    return *parseSquare(name);
}

// A set-up start, a move, a pass and a move, Black the winner.
GameRecord setUpGame() {
    GameRecord game;
    game.date = "2024.05.01_14:03:22.CEST";
    game.black = "Human";
    game.white = "Flipdom Master depth 4";
    game.start = *parseBoard("XO" + std::string(60, '-') + "OX");
    game.startSide = Side::Black;
    game.moves = {
        {Side::Black, at("f8"), 3.0}, {Side::White, {}, 0.0}, {Side::Black, at("c1"), 1.5}};
    game.result = records::GameResult{6};
    return game;
}

TEST(GgfWriter, WritesTheRecordOnOneLine) {
    GameRecord game = setUpGame();
    game.start = loadBuiltInTables().initialPosition;
    game.moves = {{Side::Black, at("f5"), 12.0}, {Side::White, at("d6"), 0.0}};
    game.result.reset();
    game.black = "A]B\\C";
    EXPECT_EQ(records::ggfText(game),
              "(;GM[Othello]PC[Flipdom]DT[2024.05.01_14:03:22.CEST]PB[A\\]B\\\\C]"
              "PW[Flipdom Master depth 4]RE[?]TY[8]BO[8 -------- -------- -------- "
              "---O*--- ---*O--- -------- -------- -------- *]B[f5//12.00]W[d6//0.00];)");
}

// The time each move took is in the move; TI, the time control, is left out (the game has
// none); the result carries its flag.
TEST(GgfWriter, GivesEachMovesTimeAndTheResultAsTheServersDo) {
    const std::string text = records::ggfText(setUpGame());
    EXPECT_NE(text.find("RE[+6.00]TY[8]"), std::string::npos) << text;
    EXPECT_NE(text.find("B[f8//3.00]W[PA//0.00]B[c1//1.50];)"), std::string::npos) << text;
    GameRecord lost = setUpGame();
    lost.result = records::GameResult{-12.5, records::Ending::Resigned};
    EXPECT_NE(records::ggfText(lost).find("RE[-12.50:r]TY[8]"), std::string::npos);
}

TEST(GgfReader, ReadsBackWhatTheGameWrites) {
    const GameRecord game = setUpGame();
    const auto read = readGgf(records::ggfText(game) + "\n");
    ASSERT_EQ(read.size(), 1u);
    ASSERT_TRUE(read[0].game) << read[0].problem;
    const GameRecord& back = *read[0].game;
    EXPECT_EQ(back.start, game.start);
    EXPECT_EQ(back.startSide, game.startSide);
    EXPECT_EQ(back.black, game.black);
    EXPECT_EQ(back.white, game.white);
    EXPECT_EQ(back.date, game.date);
    EXPECT_EQ(back.result, game.result);
    ASSERT_EQ(back.moves.size(), game.moves.size());
    for (size_t i = 0; i < game.moves.size(); ++i) {
        EXPECT_EQ(back.moves[i].side, game.moves[i].side) << i;
        EXPECT_EQ(back.moves[i].square, game.moves[i].square) << i;
        EXPECT_EQ(back.moves[i].seconds, game.moves[i].seconds) << i;
    }
}

// Records as other programs write them: what is unknown is skipped, passes may be left out.
TEST(GgfReader, ReadsTheRecordsOfOtherPrograms) {
    struct Case {
        const char* what;
        std::string text;
        std::string moves; // as moveText gives them, implied passes made explicit
        Side sideAfter;
    };
    const std::string nboard =
        "(;GM[Othello]PC[NBoard]DT[2014-02-21 20:52:27 GMT]PB[./mEdax]PW[chris]RE[?]TI[15:00]"
        "TY[8]BO[8 ---------------------------O*------*O--------------------------- *]"
        "B[F5]W[F6]B[D3//2.4]W[C5/-1.00/0.8];)";
    const Case cases[] = {
        {"NBoard's own", nboard, "f5f6d3c5", Side::Black},
        {"unknown fields, an eval, a server's result and blanks",
         "junk before (;GM[Othello] PC[GGS/os]RB[2197.01] XX[a [b\\] c]\nRE[+64.000:r]"
         "B[f5/1.25/3.5] W[ d6 ];) and after",
         "f5d6", Side::Black},
        {"no BO: the starting position", "(;GM[Othello]B[f5];)", "f5", Side::White},
        {"a lower-case pass",
         "(;GM[Othello]BO[8 *O------ -------- -------- -------- -------- -------- -------- "
         "------O* *]B[f8]W[pa]B[c1];)",
         "f8PAc1", Side::White},
        {"the pass left out",
         "(;GM[Othello]BO[8 *O------ -------- -------- -------- -------- -------- -------- "
         "------O* *]B[f8]B[c1];)",
         "f8PAc1", Side::White},
        {"White to move in a set-up start, X and O for the discs",
         "(;GM[othello]TY[8r]BO[8 XO" + std::string(61, '.') + "X O]W[PA]B[c1];)", "PAc1",
         Side::White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = readGgf(c.text);
        ASSERT_EQ(read.size(), 1u);
        ASSERT_TRUE(read[0].game) << read[0].problem;
        GameRecord game = *read[0].game;
        std::string moves;
        for (const auto& move : game.moves) moves += records::moveText(move.square);
        EXPECT_EQ(moves, c.moves);
        const auto replay = records::replayGame(game);
        EXPECT_EQ(std::get<records::Replay>(replay).positions.back().side, c.sideAfter);
    }
}

// The records of the GGS server, one of each game type: every 8x8 game is read from its BO
// position, synchro and random starts included; other board sizes and anti-Othello are
// refused, naming the type; results keep their flags and fractions (a komi game).
TEST(GgfReader, ReadsEveryKindOfServerRecord) {
    using records::Ending;
    struct Case {
        const char* type;
        std::optional<records::GameResult> result; // of a record read
        std::string problem;                       // of a record refused
    };
    const Case cases[] = {
        {"8", records::GameResult{12}, ""},
        {"s8", records::GameResult{-2, Ending::Resigned}, ""},
        {"8r", records::GameResult{64, Ending::TimedOut}, ""},
        {"s8r18", records::GameResult{0, Ending::Agreed}, ""},
        {"s8r19", std::nullopt, ""},
        {"8k", records::GameResult{8.5}, ""},
        {"8kr", std::nullopt, ""},
        {"10", std::nullopt, "record 8: TY[10] is not a game on the 8x8 board"},
        {"s10r20", std::nullopt, "record 9: TY[s10r20] is not a game on the 8x8 board"},
        {"8a", std::nullopt, "record 10: TY[8a] is anti-Othello"},
        {"8, a pass left out, empty squares at the end", records::GameResult{60}, ""},
    };
    std::ifstream file(RECORDS_TEST_DATA "/ggs_kinds.ggf");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    const auto read = readGgf(text);
    ASSERT_EQ(read.size(), std::size(cases));
    for (size_t i = 0; i < read.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        EXPECT_EQ(read[i].problem, c.problem);
        if (!c.problem.empty()) continue;
        ASSERT_TRUE(read[i].game);
        EXPECT_EQ(read[i].game->result, c.result);
    }
}

// Results as the servers write them; anything else is an unknown result, never a wrong one.
TEST(GgfReader, ReadsResultsWithTheirFlags) {
    using records::Ending;
    using records::GameResult;
    const std::pair<const char*, std::optional<GameResult>> cases[] = {
        {"+12.000", GameResult{12}},
        {"-2.000:r", GameResult{-2, Ending::Resigned}},
        {"+8.500", GameResult{8.5}},
        {"-0.000", GameResult{0}},
        {" +3.00 : t ", GameResult{3, Ending::TimedOut}},
        {"?", std::nullopt},
        {"+65.000", std::nullopt},
        {"+2.000:x", std::nullopt},
        {"B+2", std::nullopt},
    };
    for (const auto& [value, result] : cases) {
        SCOPED_TRACE(value);
        const auto read = readGgf(std::string("(;GM[Othello]RE[") + value + "];)");
        ASSERT_TRUE(read.at(0).game) << read[0].problem;
        EXPECT_EQ(read[0].game->result, result);
    }
}

// A record costs no more than its text: a run of moves longer than any game is refused at the
// first move too many, and a file of empty records is read one record at a time.
TEST(GgfReader, KeepsOnlyTheRecordInHand) {
    std::string moves = "(;GM[Othello]";
    for (int i = 0; i < 200; ++i) moves += "B[PA]";
    EXPECT_EQ(readGgf(moves + ";)").at(0).problem, "record 1: it has more than 120 moves");
    std::string empties;
    for (int i = 0; i < 1000; ++i) empties += "(;;)";
    size_t seen = 0;
    const size_t count = records::forEachGgfRecord(empties, [&](const records::ReadRecord& record) {
        EXPECT_TRUE(record.game) << record.problem;
        return ++seen < 10;
    });
    EXPECT_EQ(count, 10u);
}

// A record that cannot be read says which one and why; the records after it keep their numbers.
TEST(GgfReader, NamesTheRecordAndTheMoveThatCannotBeRead) {
    const std::string good = "(;GM[Othello]B[f5];)";
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {good + "(;GM[Othello]B[f5]W[a1];)", "record 2: move 2 W[a1]: it flips nothing for White"},
        {good + "(;GM[Othello]B[f5]W[f5];)", "record 2: move 2 W[f5]: the square is taken"},
        {good + "(;GM[Othello]B[f5]B[d6];)", "record 2: move 2 B[d6]: White is to move, not Black"},
        {good + "(;GM[Othello]W[PA];)", "record 2: move 1 W[PA]: Black is to move, not White"},
        {good + "(;GM[Othello]B[PA];)", "record 2: move 1 B[PA]: Black has a legal move"},
        {good + "(;GM[Othello]BO[8 X" + std::string(63, '-') + " *]B[PA];)",
         "record 2: move 1 B[PA]: the game is already over"},
        {good + "(;GM[Othello]B[z9];)", "record 2: move 1 B[z9]: not a square or PA"},
        {good + "(;GM[Chess];)", "record 2: it is a game of Chess, not Othello"},
        {good + "(;GM[Othello]TY[10];)", "record 2: TY[10] is not a game on the 8x8 board"},
        {good + "(;GM[Othello]TY[8a];)", "record 2: TY[8a] is anti-Othello"},
        {good + "(;GM[Othello]BO[8 ---];)", "record 2: the board BO[8 ---] is not 8, 64 squares"},
        {good + "(;GM[Othello]BO[8 " + std::string(64, '#') + " *];)", "holds '#'"},
        {good + "(;GM[Othello]PB[Hu", "record 2: damaged: the value of PB has no closing ]"},
        {good + "(;GM[Othello]B[f5]", "record 2: damaged: it ends before its closing ;)"},
        {good + "(;GM[Othello]B[f5] \n", "record 2: damaged: it ends before its closing ;)"},
        {good + "(;GM[Othello]PB[Hu" + good, "record 2: damaged: a new record begins inside"},
        {good + "(;GM[Othello] ? ;)" + good, "record 2: damaged: '?' where a field should begin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = readGgf(c.text);
        ASSERT_GE(read.size(), 2u);
        EXPECT_TRUE(read[0].game);
        EXPECT_FALSE(read[1].game);
        EXPECT_NE(read[1].problem.find(c.problem), std::string::npos) << read[1].problem;
        for (size_t i = 2; i < read.size(); ++i) EXPECT_TRUE(read[i].game) << read[i].problem;
    }
}

} // namespace
