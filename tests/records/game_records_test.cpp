// Games played headless and kept in games.ggf, read back by the engine tool: the same moves,
// the same final board, who played, and how the game ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "tests/records/summary_field.h"
#include "tests/support/game_run.h"
#include "tests/support/program_runs.h"

namespace {

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;
using flipdom::test::ProgramRun;

constexpr int ScriptRanOut = 3;
const std::string Start = "---------------------------OX------XO---------------------------";
// The typed questionnaire of the CGA path: Black, Novice, a new game, confirmed.
const std::string NoviceAsBlack = "y <Enter> y <Enter> y <Enter> y <Enter>\n";

using flipdom::test::summaryField;

// The one record of games.ggf, as text.
std::string onlyRecord(const GameRun& game) {
    std::string text = game.read("games.ggf");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    return text;
}

TEST(GameRecords, TheToolReadsBackWhatTheGameKept) {
    struct Case {
        const char* what;
        std::string keys;
        std::string options;
        std::string fields; // in the record: players, result, start
        std::string moves;  // as the analysis gives them back
        std::string final;  // the board after the last move; empty: not known beforehand
        int status = ScriptRanOut;
    };
    std::string thinking = flipdom::test::e2eFile("escape_while_thinking.keys");
    thinking.replace(thinking.rfind("<Esc>"), 5, "<close>");
    const Case cases[] = {
        {"a set-up start and the computer's pass",
         flipdom::test::e2eFile("set_up_computer_passes.keys"), "--adapter cga",
         "PB[Human]PW[Flipdom Novice depth 2]RE[+64.00]TY[8]BO[8 *O------ -------- "
         "-------- -------- -------- -------- -------- ------O* *]",
         "\"f8PAc1\"", "\"XXX" + std::string(58, '-') + "XXX\""},
        {"the human's pass", flipdom::test::e2eFile("set_up_human_passes.keys"), "--adapter cga",
         "PB[Human]PW[Flipdom Novice depth 2]RE[-64.00]", "\"PAc1\"",
         "\"OOO" + std::string(61, '-') + "\""},
        {"left through the exit pages while the computer thinks",
         flipdom::test::e2eFile("escape_while_thinking.keys"), "",
         "PB[Flipdom Master depth 6]PW[Human]RE[?]", "\"\"", "\"" + Start + "\""},
        {"left with q after a move and the computer's reply",
         NoviceAsBlack + "<tick:4> <Up> <Enter> q", "--adapter cga",
         "PB[Human]PW[Flipdom Novice depth 2]RE[?]TY[8]", "\"d3", ""},
        // The close button, or a signal the window takes as it: no exit pages, status 0.
        {"the window closed while the computer thinks", thinking, "",
         "PB[Flipdom Master depth 6]PW[Human]RE[?]", "\"\"", "\"" + Start + "\"", 0},
        {"the window closed after a move and the computer's reply",
         NoviceAsBlack + "<tick:4> <Up> <Enter> <close>", "--adapter cga",
         "PB[Human]PW[Flipdom Novice depth 2]RE[?]TY[8]", "\"d3", "", 0},
        {"each move's own time: 4 seconds for d3, then 7 for d6 after the refused squares",
         NoviceAsBlack + "<tick:4> <Up> <Enter> <tick:7> " + flipdom::test::blindSweep(1) + "q",
         "--adapter cga",
         "TY[8]BO[8 -------- -------- -------- ---O*--- ---*O--- "
         "-------- -------- -------- *]B[d3//4.00]W[c5//0.00]B[d6//7.00]W[c7//0.00]B[d7//0.00]",
         "\"d3c5d6c7d7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun game;
        const GameRunResult played = game.run(c.keys, c.options);
        EXPECT_EQ(played.status, c.status) << played.errors;
        const std::string record = onlyRecord(game);
        EXPECT_NE(record.find(c.fields), std::string::npos) << record;
        const ProgramRun analysis =
            flipdom::test::runEngine({"analyze", game.records().string(), "--depth", "2"});
        ASSERT_EQ(analysis.status, 0) << analysis.err;
        EXPECT_EQ(summaryField(analysis.out, "moves").rfind(c.moves, 0), 0u) << analysis.out;
        if (!c.final.empty()) {
            EXPECT_EQ(summaryField(analysis.out, "final"), c.final);
        }
    }
}

// A whole game against the Master at depth 4, to its end: the record's final board holds the
// discs the side panel shows, its result is their difference by the world's count, and each of the
// computer's moves is the one the analysis says the Master level plays there.
TEST(GameRecords, AWholeGameEndsOnTheBoardTheGameShows) {
    const GameRun game;
    // Black, Master at depth 4 without its thoughts, a new game; then every square tried with
    // Enter, row after row, a second passing on each row: a legal move in every turn.
    std::string keys = "y <Enter> n <Enter> n <Enter> y <Enter> 4 <Enter> n <Enter> y <Enter> "
                       "y <Enter>\n";
    for (int row = 0; row < 40 * 8; ++row) {
        keys += "<tick:1> ";
        for (int col = 0; col < 8; ++col) keys += "<Right> <Enter> ";
        keys += "<Down>\n";
    }
    const GameRunResult played = game.run(keys, "--adapter cga");
    ASSERT_EQ(played.status, ScriptRanOut) << played.errors;
    std::smatch black, white;
    const std::string& shown = played.screen;
    ASSERT_NE(shown.find("GAME    OVER"), std::string::npos) << shown;
    ASSERT_TRUE(std::regex_search(shown, black, std::regex("Black: ([0-9]+)")));
    ASSERT_TRUE(std::regex_search(shown, white, std::regex("White: ([0-9]+)")));
    const std::string record = onlyRecord(game);
    EXPECT_NE(record.find("PB[Human]PW[Flipdom Master depth 4]"), std::string::npos) << record;

    const ProgramRun analysis =
        flipdom::test::runEngine({"analyze", game.records().string(), "--depth", "4", "--book",
                                  (game.gameDir() / "open.pos").string()});
    ASSERT_EQ(analysis.status, 0) << analysis.err;
    const std::string final = summaryField(analysis.out, "final");
    EXPECT_EQ(std::count(final.begin(), final.end(), 'X'), std::stoi(black[1]));
    EXPECT_EQ(std::count(final.begin(), final.end(), 'O'), std::stoi(white[1]));
    // The record gives the empty squares to the winner; the screen counts only the discs.
    const int discs = std::stoi(black[1]) - std::stoi(white[1]);
    const int empty = 64 - std::stoi(black[1]) - std::stoi(white[1]);
    const int world = discs > 0 ? discs + empty : discs < 0 ? discs - empty : 0;
    EXPECT_EQ(summaryField(analysis.out, "result"), std::to_string(world));
    EXPECT_EQ(summaryField(analysis.out, "board_result"), std::to_string(world));
    EXPECT_EQ(summaryField(analysis.out, "results_differ"), "false");
    const std::regex computerMove("\"side\":\"O\".*\"played\":(\"..\").*\"master\":(\"..\")");
    int computerMoves = 0;
    std::istringstream lines(analysis.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch moves;
        if (!std::regex_search(line, moves, computerMove)) continue;
        EXPECT_EQ(moves[1], moves[2]) << line;
        ++computerMoves;
    }
    EXPECT_GT(computerMoves, 20);
}

TEST(GameRecords, NoRecordKeepsNone) {
    const GameRun game;
    const GameRunResult played =
        game.run(flipdom::test::e2eFile("set_up_tie.keys"), "--adapter cga --no-record");
    EXPECT_EQ(played.status, ScriptRanOut) << played.errors;
    EXPECT_FALSE(std::filesystem::exists(game.records()));
}

} // namespace
