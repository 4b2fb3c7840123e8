// The engine tool's positions from games: --moves LIST and --game FILE[:N] in place of BOARD
// SIDE give every command the answer it gives the position itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sys/stat.h>

#include "tests/records/summary_field.h"
#include "tests/support/game_run.h"
#include "tests/support/program_runs.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::ProgramRun;
using flipdom::test::runEngine;

// The answer without its timing, which varies from run to run.
std::string withoutMs(const std::string& answer) {
    return std::regex_replace(answer, std::regex(",\"ms\":[0-9]+"), "");
}

const std::string Games = RECORDS_TEST_DATA "/two_games.ggf";
// 33 moves, then White passes: Black is to move.
const std::string BeforePass = "f5f4f3g4e3d2h3f6e2d3g5h6g7g6c4f7e7d8f2e8d7f1h4d6h5h7g8d1h8b3g2h1e1";

TEST(ToolPositions, MovesAndGamesAnswerAsTheBoardTheyLeadTo) {
    struct Case {
        std::vector<std::string> from; // --moves or --game and its value
        std::string board;
        std::string side;
        bool solvable; // at most 15 empty squares
    };
    const std::string afterC3 = "------------------X--------XX------OXX-----O--------------------";
    const std::string afterPass =
        "---OXO-O---XXOO--OXXXO-X--OXOOXX---OXOXX---O-XXX---OOOXX---OO-XX";
    const std::string late = "---OXO-OXO-OXXO--O-OXXXXOOXOOXXX---XXXXX-OOOXOXX-OXXXXXX-OXXXXXX";
    const Case cases[] = {
        {{"--moves", "f5d6c3"}, afterC3, "O", false},
        {{"--moves", "F5-D6-C3"}, afterC3, "O", false},
        {{"--game", Games + ":1"}, afterC3, "O", false},
        {{"--moves", BeforePass + "c3"}, afterPass, "O", false},
        {{"--moves", BeforePass + "PAc3"}, afterPass, "O", false},
        {{"--game", Games}, late, "O", true},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"eval"}, {"search", "--depth", "3"}, {"choose", "--level", "master", "--depth", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from[0] + " " + c.from[1]);
        std::vector<std::vector<std::string>> asked = commands;
        // One thread: several share the work in an order of their own, and their node counts
        // differ from run to run.
        if (c.solvable) asked.push_back({"solve", "--threads", "1"});
        for (const auto& command : asked) {
            std::vector<std::string> byBoard{command[0], c.board, c.side}, byGame{command[0]};
            byGame.insert(byGame.end(), c.from.begin(), c.from.end());
            for (size_t i = 1; i < command.size(); ++i) {
                byBoard.push_back(command[i]);
                byGame.push_back(command[i]);
            }
            const ProgramRun expected = runEngine(byBoard), got = runEngine(byGame);
            ASSERT_EQ(expected.status, 0) << expected.err;
            EXPECT_EQ(got.status, 0) << got.err;
            EXPECT_EQ(withoutMs(got.out), withoutMs(expected.out)) << command[0];
        }
        const ProgramRun perft = runEngine({"perft", "2", c.from[0], c.from[1]});
        EXPECT_EQ(withoutMs(perft.out), withoutMs(runEngine({"perft", "2", c.board, c.side}).out));
    }
}

// Move lists as people paste them from books, sites and other programs give the position of the
// plain list.
TEST(ToolPositions, TakesMoveListsAsPeoplePasteThem) {
    const std::string pass = BeforePass + "PAc3";
    const std::pair<std::string, std::string> cases[] = {
        {"1. f5 d6 2. c3", "f5d6c3"},    {"1.f5 2.d6 3.c3", "f5d6c3"},
        {"1) f5 d6\n2) C3\n", "f5d6c3"}, {" f5\td6\t\tc3", "f5d6c3"},
        {"f5, d6,\r\nc3", "f5d6c3"},     {"1...f5-d6 2 c3", "f5d6c3"},
        {BeforePass + " pass c3", pass}, {BeforePass + " PA c3", pass},
        {BeforePass + " -- c3", pass},
    };
    for (const auto& [pasted, plain] : cases) {
        SCOPED_TRACE(pasted);
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"eval"}, {"perft", "2"}}) {
            std::vector<std::string> asPasted = command, asPlain = command;
            asPasted.insert(asPasted.end(), {"--moves", pasted});
            asPlain.insert(asPlain.end(), {"--moves", plain});
            const ProgramRun got = runEngine(asPasted), expected = runEngine(asPlain);
            ASSERT_EQ(expected.status, 0) << expected.err;
            EXPECT_EQ(got.status, 0) << got.err;
            EXPECT_EQ(withoutMs(got.out), withoutMs(expected.out));
        }
    }
}

using flipdom::test::summaryField;

// The analysis gives the record's result beside the final board's, by the world's count, and
// says when they differ: a game resigned, one whose record is wrong, one left unfinished.
TEST(ToolPositions, AnalysisSetsTheRecordsResultBesideTheBoards) {
    const std::string kinds = RECORDS_TEST_DATA "/ggs_kinds.ggf";
    struct Case {
        std::string game;
        std::string result, flag, board, differ;
    };
    const Case cases[] = {
        {kinds + ":11", "60", "null", "60", "false"}, // ended with 5 empty squares
        {kinds + ":2", "-2", "\"resigned\"", "null", "true"},
        {kinds + ":6", "8.5", "null", "null", "true"}, // a komi game, unfinished
        {kinds + ":5", "null", "null", "null", "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const ProgramRun run = runEngine({"analyze", c.game, "--depth", "2"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(summaryField(run.out, "result"), c.result);
        EXPECT_EQ(summaryField(run.out, "result_flag"), c.flag);
        EXPECT_EQ(summaryField(run.out, "board_result"), c.board);
        EXPECT_EQ(summaryField(run.out, "results_differ"), c.differ);
    }
}

// A file name that is not UTF-8 is written in the JSON with U+FFFD for its stray bytes.
TEST(ToolPositions, AnalysisWritesValidJsonForAnyFileName) {
    const flipdom::test::TempDir dir;
    dir.write("g\xff\xc3(.ggf", "(;GM[Othello]B[f5];)");
    const ProgramRun run = runEngine({"analyze", (dir.path() / "g\xff\xc3(.ggf").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("g\\uFFFD\\uFFFD(.ggf:1\""), std::string::npos) << run.out;
}

// A move that cannot be played, or a record that is not there, is one line naming it.
TEST(ToolPositions, RefusesWhatIsNoPositionOfAGame) {
    struct Case {
        std::vector<std::string> words;
        std::string named;
    };
    // A FIFO, which a plain read would wait on for ever, and a file over the 64 MiB a game file
    // may hold (sparse, so that it takes no room).
    const flipdom::test::TempDir dir;
    const std::string fifo = (dir.path() / "fifo.ggf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string huge = (dir.path() / "huge.ggf").string();
    dir.write("huge.ggf", "");
    std::filesystem::resize_file(huge, (64u << 20) + 1);
    const Case cases[] = {
        {{"eval", "--moves", "f5d6c9"}, "--moves: move 3 'c9' is not a square or PA"},
        {{"eval", "--moves", "f5f5"}, "--moves: move 2 'f5': the square is taken"},
        {{"eval", "--moves", "f5PA"}, "--moves: move 2 'PA': White has a legal move"},
        {{"eval", "--moves", "1. f5 d6 2. X9 c4"}, "--moves: move 3 'X9' is not a square or PA"},
        {{"eval", "--moves", "f5\tpaSS"}, "--moves: move 2 'paSS': White has a legal move"},
        {{"eval", "--moves", "f5 d6 hello"}, "--moves: move 3 'hello' is not a square or PA"},
        {{"eval", "--game", Games + ":3"}, "holds 2 records, not 3"},
        {{"eval", "--game", Games + ":0"}, "record number"},
        {{"eval", "--game", RECORDS_TEST_DATA "/no-such.ggf"},
         "no-such.ggf': No such file or directory"},
        {{"eval", "--game", RECORDS_TEST_DATA}, "not a regular file"},
        {{"eval", "--game", "/dev/null"}, "not a regular file"},
        {{"eval", "--game", fifo}, "fifo.ggf': a FIFO (named pipe), not a regular file"},
        {{"eval", "--game", huge}, "huge.ggf': longer than the 67108864 bytes"},
        {{"analyze"}, "analyze needs a game"},
        {{"analyze", Games, "--depth", "10"}, "depth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const ProgramRun run = runEngine(c.words);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// The analysis' summary counts what its lines show: the positions, those where the Master
// level agrees with the move played, and those the solver valued exactly.
TEST(ToolPositions, TheAnalysisSummaryCountsWhatItsLinesShow) {
    for (const std::string& record : {Games + ":1", Games + ":2"}) {
        SCOPED_TRACE(record);
        const ProgramRun run = runEngine({"analyze", record, "--depth", "2"});
        ASSERT_EQ(run.status, 0) << run.err;
        int positions = 0, agreed = 0, exact = 0;
        const std::regex moveLine(
            "\"played\":\"(..)\".*\"master\":\"(..)\".*\"values\":\"(\\w+)\"");
        for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), moveLine);
             it != std::sregex_iterator(); ++it) {
            ++positions;
            agreed += (*it)[1] == (*it)[2];
            exact += (*it)[3] == "exact";
        }
        EXPECT_GT(positions, 0);
        const std::string summary = "\"positions\":" + std::to_string(positions) +
                                    ",\"agreed\":" + std::to_string(agreed) +
                                    ",\"exact\":" + std::to_string(exact) + ",";
        EXPECT_NE(run.out.find(summary), std::string::npos) << summary << "\n" << run.out;
    }
}

} // namespace
