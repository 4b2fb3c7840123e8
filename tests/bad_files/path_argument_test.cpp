// Directories named on the command line that cannot serve: a path through a loop of links, a
// name longer than a file name may be, a folder the user may not enter, a FIFO, and the work
// directory an earlier soak kept. Each program (the game, the soak, the data tools) refuses
// each with status 2 and one line naming the path and the reason, before it touches anything.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "outcomes.h"
#include "tests/support/program_runs.h"

namespace {

using flipdom::test::GameRun;
namespace fs = std::filesystem;

// Places of each kind in the work directory; each returns the path to name.
fs::path throughLoop(const GameRun& g) {
    fs::create_symlink("loop", g.workDir() / "loop");
    return g.workDir() / "loop" / "folder";
}

fs::path tooLongName(const GameRun& g) {
    return g.workDir() / std::string(300, 'a');
}

fs::path notToBeEntered(const GameRun& g) {
    fs::create_directories(g.workDir() / "closed" / "folder");
    fs::permissions(g.workDir() / "closed", fs::perms::none);
    return g.workDir() / "closed" / "folder";
}

fs::path fifo(const GameRun& g) {
    ::mkfifo((g.workDir() / "pipe").c_str(), 0644);
    return g.workDir() / "pipe";
}

fs::path keptByAnEarlierSoak(const GameRun& g) {
    fs::create_directories(g.workDir() / "soak" / "game");
    return g.workDir() / "soak";
}

struct PathCase {
    const char* name;
    const char* program;                           // a binary of the build
    const char* options;                           // before the path's option
    const char* option;                            // the option that names the path, if any
    std::function<fs::path(const GameRun&)> place; // makes the place, gives its path
    const char* reason;                            // in the one line
    bool asNobody = false;                         // run as nobody, for whom permissions hold
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class PathArgumentTest : public testing::TestWithParam<PathCase> {};

} // namespace

TEST_P(PathArgumentTest, IsRefusedInOneLineNamingThePathAndTheReason) {
    const PathCase& c = GetParam();
    GameRun game;
    const fs::path path = c.place(game);
    std::string command =
        "cd " + flipdom::test::shellWord(game.workDir().string()) + " && exec timeout -k 5 60 ";
    fs::path binary = c.program;
    if (c.asNobody && ::geteuid() == 0) {
        // The build may lie where only root can reach it: nobody runs a copy of the program.
        fs::copy_file(binary, game.workDir() / binary.filename());
        binary = game.workDir() / binary.filename();
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const std::string named = std::string(c.option).empty() ? "" : std::string(c.option) + " ";
    command += flipdom::test::shellWord(binary.string()) + " " + c.options + " " + named +
               flipdom::test::shellWord(path.string());
    const flipdom::test::ProgramRun r = flipdom::test::runShell(command, game.outsideDir());
    std::error_code none; // only one case closes a folder, which the clean-up must enter
    fs::permissions(game.workDir() / "closed", fs::perms::owner_all, none);
    EXPECT_EQ(r.status, flipdom::test::BadScript) << r.err;
    const std::string expected =
        fs::path(c.program).filename().string() + ": " + named + path.string() + ": ";
    EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ(r.out, "");
}

const char* const Loop = "Too many levels of symbolic links";
const char* const TooLong = "File name too long";
const char* const Denied = "Permission denied";
const char* const Fifo = "a FIFO (named pipe), not a directory";
const char* const Headless = "--headless --keys /dev/null";

INSTANTIATE_TEST_SUITE_P(
    Flipdom, PathArgumentTest,
    testing::Values(PathCase{"DirThroughLoop", FLIPDOM_BINARY, Headless, "--dir", throughLoop,
                             Loop},
                    PathCase{"DirTooLong", FLIPDOM_BINARY, Headless, "--dir", tooLongName, TooLong},
                    PathCase{"DirNotToBeEntered", FLIPDOM_BINARY, Headless, "--dir", notToBeEntered,
                             Denied, true},
                    PathCase{"DirFifo", FLIPDOM_BINARY, Headless, "--dir", fifo, Fifo}));

INSTANTIATE_TEST_SUITE_P(
    Soak, PathArgumentTest,
    testing::Values(
        PathCase{"DataThroughLoop", SOAK_BINARY, "--games 1", "--data", throughLoop, Loop},
        PathCase{"DataFifo", SOAK_BINARY, "--games 1", "--data", fifo, Fifo},
        PathCase{"WorkThroughLoop", SOAK_BINARY, "--games 1", "--work", throughLoop, Loop},
        PathCase{"WorkTooLong", SOAK_BINARY, "--games 1", "--work", tooLongName, TooLong},
        PathCase{"WorkFifo", SOAK_BINARY, "--games 1", "--work", fifo, Fifo},
        PathCase{"WorkOfAnEarlierSoak", SOAK_BINARY, "--games 1", "--work", keptByAnEarlierSoak,
                 "holds the game directory of an earlier soak"}));

INSTANTIATE_TEST_SUITE_P(
    DataTools, PathArgumentTest,
    testing::Values(PathCase{"PicturesIntoFifo", PICTURES_BINARY, "", "", fifo, Fifo},
                    PathCase{"IconsThroughLoop", ICONS_BINARY, "", "", throughLoop, Loop}));
