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
// allow, asks for hints where the solver answers and where the book does, and ends its input
// without quit.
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

} // namespace
