// flipdom-engine nboard as a GUI meets it: a session from a file of the GUI's lines against a
// file of the answers expected, in order. Node counts and times, which vary, are left out.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "tests/support/files.h"
#include "tests/support/game_run.h"
#include "tests/support/program_runs.h"
#include "tests/support/temp_dir.h"

namespace {

// A book of one entry: the starting position with Black to move, reply f5 (row 5, column 6).
std::filesystem::path writeBook(const flipdom::test::TempDir& dir) {
    std::string bytes;
    for (int value :
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 3280, 3280, 3280, 3334, 3226, 3280, 3280, 3280, -56})
        bytes += {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
    dir.write("book.pos", bytes);
    return dir.path() / "book.pos";
}

// The answers with each count of nodes and each time written as N and T.
std::string masked(const std::string& answers) {
    std::string text = std::regex_replace(answers, std::regex("(^|\n)nodestats [0-9]+ [0-9.]+"),
                                          "$1nodestats N T");
    return std::regex_replace(text, std::regex("(\n=== [^/\n]+/[^/\n]+)/[0-9.]+"), "$1/T");
}

// The GUI starts the session, sets a game with a pass in it, asks for three hints and a move,
// plays one, pings between them, sends lines the protocol does not have or the game does not
// allow, asks for hints where the solver answers and where the book does; sets a game on
// another board, which leaves no game, so that go, hint and move get a status line and no move;
// sets a synchro game with a random start; speaks version 1 with a bare move and commands in
// capitals; pings with a number too long for any integer; asks go on a finished game; and ends
// its input without quit. Evaluations are in discs.
TEST(Nboard, AnswersAScriptedSessionInOrder) {
    const flipdom::test::TempDir dir;
    const flipdom::test::ProgramRun run = flipdom::test::runEngine(
        {"nboard", "--book", writeBook(dir).string()}, RECORDS_TEST_DATA "/session.nboard");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(masked(run.out), flipdom::test::fileText(RECORDS_TEST_DATA "/session.answers"));
}

// quit ends the session at once; what follows is not read.
TEST(Nboard, QuitEndsTheSession) {
    const flipdom::test::TempDir dir;
    dir.write("lines", "nboard 2\nquit\nping 1\n");
    const flipdom::test::ProgramRun run =
        flipdom::test::runEngine({"nboard"}, dir.path() / "lines");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "set myname Flipdom\n");
}

// The answers to a few lines of the GUI, the counts of nodes and the times left out.
std::string answersTo(const std::string& lines) {
    const flipdom::test::TempDir dir;
    dir.write("lines", lines);
    const flipdom::test::ProgramRun run =
        flipdom::test::runEngine({"nboard"}, dir.path() / "lines");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    return masked(run.out);
}

// Black, to move, has no move (White's a1 cannot be flanked, and Black's b1 flanks nothing);
// White has c1, which takes the last black disc: by the world's count Black loses by 64. The
// hint and the move are the pass.
TEST(Nboard, WhereTheMoverMustPassTheHintAndTheMoveArePass) {
    const std::string answers = answersTo("nboard 2\nset depth 2\n"
                                          "set game (;GM[Othello]TY[8]BO[8 OX" +
                                          std::string(62, '-') + " *];)\nhint 1\ngo\n");
    EXPECT_NE(answers.find("\nsearch PA-C1 -64.00 0 2 search\nnodestats N T\n"), std::string::npos)
        << answers;
    EXPECT_NE(answers.find("\n=== PA"), std::string::npos) << answers;
}

// A line of 1 MiB is read; a longer one is left out with a word to the GUI, and the session
// goes on.
TEST(Nboard, LinesOfOverOneMebibyteAreLeftOut) {
    constexpr size_t MiB = size_t{1} << 20;
    const std::string answers = answersTo("nboard 2\nping 1" + std::string(MiB - 6, ' ') +
                                          "\nping 2" + std::string(MiB - 5, ' ') + "\nping 3\n");
    EXPECT_EQ(answers, "set myname Flipdom\npong 1\nstatus Flipdom cannot follow a line of over "
                       "1 MiB; it is left out\npong 3\n");
}

// Words are split at any run of blanks, at either end too; a command of one number takes
// exactly one.
TEST(Nboard, CommandsOfOneNumberTakeExactlyOne) {
    const std::string refused = "status Flipdom cannot follow that line: ";
    EXPECT_EQ(answersTo("nboard 2\nping\nping 1 2\nping 3 \n  ping\t 4\nset depth\n"
                        "set depth 3 4\nping 5\n"),
              "set myname Flipdom\n" + refused + "ping takes one number\n" + refused +
                  "ping takes one number\npong 3\npong 4\n" + refused +
                  "set depth takes one number\n" + refused +
                  "set depth takes one number\npong 5\n");
}

} // namespace
