// The flipdom-engine tool as scripts see it: its answers, and its refusals of bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runs.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::ProgramRun;
using flipdom::test::runEngine;

const std::string Start = "---------------------------OX------XO---------------------------";
const std::string AfterD3C3 = "------------------OX-------OX------XO---------------------------";
const std::string SolverCase = "XOOXXXXX-XOOXXXXXXXXOXOXOXXXXXOXOXXXXXOXOXXXXOXXOXX-XOXXOOOOOO-X";
const std::string Full(64, 'X');

// The answer without its timing, which varies from run to run.
std::string withoutMs(const std::string& answer) {
    return std::regex_replace(answer, std::regex(",\"ms\":[0-9]+\\}\n$"), "}\n");
}

// The answer without its node count, which counts each player's own work.
std::string withoutNodes(const std::string& answer) {
    return std::regex_replace(answer, std::regex(",\"nodes\":[0-9]+"), "");
}

// The worked examples as the reference answers them, node counts included; the fast player,
// which answers by default, must give the same answers.
TEST(Tool, AnswersTheWorkedExamples) {
    struct Case {
        std::vector<std::string> args;
        std::string answer;
    };
    const Case cases[] = {
        {{"perft", "3"}, "{\"depth\":3,\"count\":56}\n"},
        {{"perft", "3", "OX" + std::string(62, '-'), "X"}, "{\"depth\":3,\"count\":1}\n"},
        {{"eval", AfterD3C3, "X"}, "{\"value\":-569}\n"},
        {{"eval", AfterD3C3, "O"}, "{\"value\":-341}\n"},
        {{"eval", AfterD3C3, "X", "--weights", "2,1,1,1,1", "--empties", "58"},
         "{\"value\":-569}\n"},
        {{"search", Start, "X", "--depth", "2"},
         "{\"move\":\"d3\",\"value\":-569,\"pass\":0,\"line\":[\"d3\",\"c3\"],\"nodes\":10}\n"},
        {{"search", SolverCase, "O", "--depth", "4"},
         "{\"move\":\"g8\",\"value\":30000,\"pass\":1,\"line\":[\"g8\",\"d7\",\"a2\",null],"
         "\"nodes\":11}\n"},
        {{"search", "OX" + std::string(62, '-'), "X", "--depth", "2"},
         "{\"move\":null,\"value\":-30000,\"pass\":0,\"line\":[null,null],\"nodes\":1}\n"},
        {{"solve", SolverCase, "O"}, "{\"move\":\"g8\",\"value\":16,\"pass\":1,\"nodes\":11}\n"},
        {{"choose", SolverCase, "O", "--level", "master", "--depth", "9"},
         "{\"move\":\"g8\",\"pass\":1,\"source\":\"solve\",\"weights\":[1,1,1,1,1]}\n"},
        {{"choose", Start, "X", "--level", "novice", "--weights", "1,2,3,4,5"},
         "{\"move\":\"d3\",\"pass\":0,\"source\":\"search\",\"weights\":[1,2,3,4,5]}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> reference = c.args;
        if (c.args[0] != "perft") reference.push_back("--reference");
        const ProgramRun run = runEngine(reference);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(withoutMs(run.out), c.answer);
        EXPECT_EQ(run.err, "");
        const ProgramRun fast = runEngine(c.args);
        EXPECT_EQ(fast.status, 0);
        EXPECT_EQ(withoutNodes(withoutMs(fast.out)), withoutNodes(c.answer));
    }
}

TEST(Tool, BenchEndsWithTheRecordedSignature) {
    const ProgramRun run = runEngine({"bench"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex("\n12 solve .*\nbench: [0-9]+ nodes [0-9]+ ms "
                                              "34703879420f38af\n$")))
        << run.out;
}

// A book file of one entry: the start with Black to move, and the reply.
std::string startBook(const flipdom::test::TempDir& dir, int16_t moveCode) {
    std::string path = (dir.path() / ("book" + std::to_string(-moveCode) + ".pos")).string();
    std::ofstream file(path, std::ios::binary);
    const int16_t record[] = {1,    0,    0,    0,    0,    0,    0,    0,    0,
                              3280, 3280, 3280, 3334, 3226, 3280, 3280, 3280, moveCode};
    for (int16_t v : record)
        file.put(static_cast<char>(v & 0xFF)).put(static_cast<char>((v >> 8) & 0xFF));
    return path;
}

TEST(Tool, ChooseReadsTheBookFile) {
    // The file's example entry: reply d3 (row 3, column 4).
    const flipdom::test::TempDir dir;
    const ProgramRun run =
        runEngine({"choose", Start, "X", "--level", "master", "--book", startBook(dir, -34)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"move\":\"d3\",\"pass\":0,\"source\":\"book\",\"weights\":[1,1,1,1,1]}\n");
}

// A reply on an occupied square (d4) or on one that encloses nothing (a1) is no move: both
// players search instead, as the game does.
TEST(Tool, ChooseSearchesWhenTheBookReplyIsNoLegalMove) {
    const flipdom::test::TempDir dir;
    for (const int16_t reply : {int16_t{-44}, int16_t{-11}}) {
        const std::string book = startBook(dir, reply);
        for (bool reference : {false, true}) {
            std::vector<std::string> args{"choose", Start,    "X", "--level",
                                          "master", "--book", book};
            if (reference) args.push_back("--reference");
            const ProgramRun run = runEngine(args);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, "{\"move\":\"d3\",\"pass\":0,\"source\":\"search\","
                               "\"weights\":[1,1,1,1,1]}\n")
                << reply << (reference ? " reference" : " fast");
        }
    }
}

TEST(Tool, ChooseDrawsLowerLevelWeightsFromTheSeed) {
    const std::vector<std::string> args{"choose", Start,    "X",   "--level",
                                        "novice", "--seed", "42.5"};
    const ProgramRun first = runEngine(args), second = runEngine(args);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    std::smatch weights;
    ASSERT_TRUE(std::regex_search(first.out, weights, std::regex("\"weights\":\\[(.*)\\]")));
    std::istringstream list(weights[1].str());
    for (std::string w; std::getline(list, w, ',');) {
        EXPECT_GE(std::stoi(w), -2);
        EXPECT_LE(std::stoi(w), 8);
    }
}

// The help on stdout with status 0: every command with its arguments from --help, -h or help;
// one command's usage from COMMAND --help (whatever else is given) or help COMMAND.
TEST(Tool, HelpShowsEveryCommandsUsage) {
    const std::vector<std::string> commands{"perft",  "eval",  "search",  "solve",
                                            "choose", "bench", "analyze", "nboard"};
    for (const char* word : {"--help", "-h", "help"}) {
        const ProgramRun run = runEngine({word});
        EXPECT_EQ(run.status, 0) << word;
        EXPECT_EQ(run.err, "");
        for (const std::string& command : commands)
            EXPECT_NE(run.out.find("\n  " + command + " "), std::string::npos) << command;
        EXPECT_NE(run.out.find("--book FILE"), std::string::npos);
    }
    for (const std::string& command : commands) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{command, "--help"},
                                                     std::vector<std::string>{"help", command}}) {
            const ProgramRun run = runEngine(args);
            EXPECT_EQ(run.status, 0) << command;
            EXPECT_TRUE(run.out.starts_with("Usage: flipdom-engine " + command + " ")) << run.out;
        }
    }
    const ProgramRun run = runEngine({"choose", Start, "X", "--level", "master", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: flipdom-engine choose ")) << run.out;
}

// Bad input: one line on stderr naming the problem, nothing on stdout, status 2.
// The game's solver takes 15 empty squares, and refuses 16: the positions before the last two
// moves of a game. The tool's own solver takes the 16 as well.
TEST(Tool, TheGameSolverTakesUpToFifteenEmptySquares) {
    const std::string moves = "f5f4f3g4e3d2h3f6e2d3g5h6g7g6c4f7e7d8f2e8d7f1h4d6h5h7g8d1h8b3g2h1e1"
                              "PAe6f8c7c6c8b8b4a4b7b6a2";
    const ProgramRun fifteen = runEngine({"solve", "--moves", moves + "b2", "--game-solver"});
    EXPECT_EQ(fifteen.status, 0) << fifteen.err;
    EXPECT_EQ(withoutNodes(withoutMs(fifteen.out)), "{\"move\":\"a8\",\"value\":62,\"pass\":0}\n");
    const ProgramRun sixteen = runEngine({"solve", "--moves", moves, "--game-solver"});
    EXPECT_EQ(sixteen.status, 2);
    EXPECT_EQ(sixteen.err,
              "flipdom-engine: the game's solver needs 1 to 15 empty squares, the board has 16\n");
    EXPECT_EQ(runEngine({"solve", "--moves", moves}).status, 0);
}

TEST(Tool, RefusesBadInput) {
    struct Case {
        std::vector<std::string> args;
        std::string named; // a word the message must contain
    };
    const flipdom::test::TempDir empty;
    const std::string dir = empty.path().string();
    const Case cases[] = {
        {{}, "command"},
        {{"play"}, "command"},
        {{"help", "play"}, "play"},
        {{"help", "eval", "solve"}, "help"},
        {{"eval", Start.substr(1), "X"}, "board"},
        {{"eval", Start.substr(1) + "Z", "X"}, "board"},
        {{"eval", Start, "B"}, "side"},
        {{"eval", Start}, "missing"},
        {{"eval", Start, "X", "--weights", "1,2,3,4"}, "weights"},
        {{"eval", Start, "X", "--weights", "1,2,3,4,5,6"}, "weights"},
        {{"eval", Start, "X", "--weights", "1,,3,4,5"}, "weights"},
        {{"eval", Start, "X", "--weights", "1,2,3,4,99999"}, "weights"},
        {{"eval", Start, "X", "--empties", "0"}, "empty count"},
        {{"eval", Start, "X", "--empties", "65"}, "empty count"},
        {{"eval", Full, "X"}, "empty count"},
        {{"eval", Start, "X", "--empties"}, "needs a value"},
        {{"eval", Start, "X", "--empties", "3", "--empties", "4"}, "twice"},
        {{"eval", Start, "X", "--depth", "3"}, "unknown option"},
        {{"search", Start, "X"}, "--depth"},
        {{"search", Start, "X", "--depth", "1"}, "depth"},
        {{"search", Start, "X", "--depth", "61"}, "depth"},
        {{"search", Start, "X", "--depth", "4x"}, "depth"},
        {{"search", Start, "X", "--depth", "99999999999999999999"}, "depth"},
        {{"search", Start, "X", "--depth", "2", "--reference", "--reference"}, "twice"},
        {{"bench", "--reference", "x"}, "extra argument"},
        {{"bench", "--depth", "3"}, "unknown option"},
        {{"solve", Start, "X"}, "empty squares"},
        {{"solve", Full, "O"}, "empty squares"},
        {{"solve", SolverCase, "O", "extra"}, "extra"},
        {{"solve", Start, "X", "--time", "0"}, "bad time"},
        {{"solve", SolverCase, "O", "--threads", "0"}, "threads"},
        {{"solve", SolverCase, "O", "--hash", "0"}, "hash"},
        {{"solve", Start, "X", "--reference"}, "1 to 15 empty squares"},
        {{"solve", Start, "X", "--game-solver"}, "1 to 15 empty squares"},
        {{"bench", "--threads", "2"}, "--deep"},
        {{"perft", "-1"}, "depth"},
        {{"perft", "61"}, "depth"},
        {{"perft", "2", Start}, "perft"},
        {{"perft", "2", "--depth", "3"}, "unknown option '--depth' where the position belongs"},
        {{"search", "--bogus", "X", "--depth", "2"}, "unknown option '--bogus'"},
        {{"eval", "--" + Start.substr(2) + "-", "X"}, "bad board"},
        {{"choose", Start, "X"}, "--level"},
        {{"choose", Start, "X", "--level", "expert"}, "level"},
        {{"choose", Start, "X", "--level", "master", "--depth", "10"}, "depth"},
        {{"choose", Start, "X", "--level", "novice", "--depth", "4"}, "master"},
        {{"choose", Start, "X", "--level", "master", "--book", dir + "/no-such-book"}, "book"},
        {{"choose", Start, "X", "--level", "master", "--book", dir}, "book"},
        {{"choose", Start, "X", "--level", "novice", "--seed", "noon"}, "seed"},
        {{"choose", Full, "X", "--level", "novice"}, "empty square"},
        {{"eval", "line\nbreak", "X"}, "board"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const ProgramRun run = runEngine(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_TRUE(run.err.ends_with("\n"));
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

} // namespace
