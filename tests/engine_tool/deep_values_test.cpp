// Exact values beyond the game's solver's 15 empty squares, through analyze --exact and through
// an NBoard depth that reaches the end, on an endgame test position of 20 empty squares (number
// 29 of the usual list): Black to move, g2 the one best move, worth +10.

#include <gtest/gtest.h>

#include "tests/support/program_runs.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::ProgramRun;
using flipdom::test::runEngine;
using flipdom::test::TempDir;

const std::string Twenty = "-OXXXX----OXXO--XXOOXOOOXXXOOXOOXXOOXOOOXXXXOO-XX-XXO-----------";

// Each run's standard output, the run checked to have ended well.
std::string outputOf(const std::vector<std::string>& words, const std::string& input = {}) {
    const TempDir dir;
    dir.write("input", input);
    const ProgramRun run = runEngine(words, dir.path() / "input");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
}

// The game of one move, g2, from the test position: exact with --exact 20 (the position's
// empty squares), the search's values without it; a solve that runs out of time (59 empty
// squares in 10 ms) leaves the search's values too.
TEST(DeepValues, AnalyzeSolvesExactlyUpToTheEmptySquaresAskedFor) {
    const TempDir dir;
    dir.write("game.ggf", "(;GM[Othello]TY[8]BO[8 " + Twenty + " *]B[g2];)\n");
    const std::string game = (dir.path() / "game.ggf").string();
    const std::string exact = outputOf(
        {"analyze", game, "--depth", "2", "--exact", "20", "--threads", "1", "--hash", "8"});
    EXPECT_NE(exact.find("\"empties\":20,\"played\":\"g2\",\"played_value\":10,"
                         "\"played_discs\":10,"),
              std::string::npos)
        << exact;
    EXPECT_NE(exact.find("\"values\":\"exact\""), std::string::npos) << exact;
    const std::string searched = outputOf({"analyze", game, "--depth", "2", "--exact", "19"});
    EXPECT_NE(searched.find("\"values\":\"search\""), std::string::npos) << searched;

    dir.write("start.ggf", "(;GM[Othello]TY[8]B[f5];)\n");
    const std::string late = outputOf({"analyze", (dir.path() / "start.ggf").string(), "--depth",
                                       "2", "--exact", "60", "--time", "0.01", "--threads", "1"});
    EXPECT_NE(late.find("\"values\":\"search\""), std::string::npos) << late;
}

// set depth 20 reaches the end of the game from 20 empty squares: go and hint answer by the
// solver, on two threads (the move its solve chose has the line of the move alone); at depth 19 the
// position is searched, 9 plies deep.
TEST(DeepValues, NboardSolvesWhereTheDepthReachesTheEnd) {
    const std::string game = "set game (;GM[Othello]TY[8]BO[8 " + Twenty + " *];)\n";
    const std::string deep =
        outputOf({"nboard", "--threads", "2"}, "nboard 2\nset depth 20\n" + game + "hint 2\ngo\n");
    EXPECT_NE(deep.find("status set depth 20: Flipdom searches 9 plies and solves exactly from "
                        "20 empty squares\n"),
              std::string::npos)
        << deep;
    EXPECT_NE(deep.find("\nsearch G2 10 0 100% exact\nsearch A1-"), std::string::npos) << deep;
    EXPECT_NE(deep.find("\n=== G2/10/"), std::string::npos) << deep;

    const std::string shallow =
        outputOf({"nboard", "--threads", "2"}, "nboard 2\nset depth 19\n" + game + "go\n");
    EXPECT_NE(shallow.find(" 0 9 search\n"), std::string::npos) << shallow;
    EXPECT_EQ(shallow.find("100%"), std::string::npos) << shallow;
}

// A depth beyond 36 solves to 36 empty squares, where a solve may take days, unless the engine
// has a time limit for each solve.
TEST(DeepValues, NboardSolvesBeyond36EmptySquaresOnlyWithATimeLimit) {
    const std::string line =
        "status set depth 99: Flipdom searches 9 plies and solves exactly from ";
    EXPECT_EQ(outputOf({"nboard"}, "nboard 2\nset depth 99\n"),
              "set myname Flipdom\n" + line + "36 empty squares (more with --time)\n");
    EXPECT_EQ(outputOf({"nboard", "--time", "5"}, "nboard 2\nset depth 99\n"),
              "set myname Flipdom\n" + line + "60 empty squares\n");
}

// Beyond 36 empty squares an exact solve has no end in sight without a time limit: analyze
// refuses it, as solve does, and a count outside 1 to 60.
TEST(DeepValues, AnalyzeRefusesAnExactReachItCannotKeep) {
    const TempDir dir;
    dir.write("start.ggf", "(;GM[Othello]TY[8]B[f5];)\n");
    const std::string game = (dir.path() / "start.ggf").string();
    const struct {
        std::vector<std::string> options;
        std::string named; // a word the message must contain
    } cases[] = {
        {{"--exact", "37"}, "needs --time"},
        {{"--exact", "0"}, "exact"},
        {{"--exact", "61"}, "exact"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"analyze", game};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const ProgramRun run = runEngine(words, "/dev/null");
        EXPECT_NE(run.status, 0) << c.options[1];
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
    EXPECT_EQ(runEngine({"analyze", game, "--exact", "37", "--time", "5"}, "/dev/null").status, 0);
}

} // namespace
