// flipdom-book SOURCE OUTPUT with sources that are no list of openings: a directory, a device,
// a FIFO, a file of gigabytes, one that cannot be read or is missing. Each is an error (status
// 2, one line naming the source and the reason) and OUTPUT stays as it was. A book that is
// written replaces OUTPUT through a new file renamed over it, so a file OUTPUT shares its bytes
// with (a hard link) keeps the old ones.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;
namespace fs = std::filesystem;

const std::string OldBook = "the book of an earlier run";

struct Source {
    const char* name;
    // Makes the source in the work directory; returns its path.
    std::function<fs::path(const GameRun&)> make;
    const char* reason;
    bool asNobody = false; // run as the user nobody, for whom the permissions hold
};

void PrintTo(const Source& c, std::ostream* os) {
    *os << c.name;
}

class BookSourceTest : public testing::TestWithParam<Source> {};

struct ToolRun {
    int status = -1;
    std::string errors;
};

// A path for the shell: in single quotes, and a blank after it.
std::string shellWord(const fs::path& path) {
    std::string word = "'";
    word += path.string();
    word += "' ";
    return word;
}

ToolRun runTool(const GameRun& game, const fs::path& source, const fs::path& output,
                bool asNobody) {
    const fs::path errors = game.workDir() / "tool-errors.txt";
    std::string command = "exec timeout -k 5 60 ";
    fs::path binary = BOOK_BINARY;
    if (asNobody && ::geteuid() == 0) {
        // The build may lie where only root can reach it: nobody runs a copy of the tool.
        fs::copy_file(binary, game.workDir() / "flipdom-book");
        binary = game.workDir() / "flipdom-book";
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    for (const fs::path& word : {binary, source, output}) command += shellWord(word);
    command += ">/dev/null 2>" + shellWord(errors);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, flipdom::test::fileText(errors)};
}

} // namespace

TEST_P(BookSourceTest, IsAnErrorThatLeavesTheOutputAlone) {
    const Source& c = GetParam();
    GameRun game;
    const fs::path source = c.make(game);
    const fs::path output = game.workDir() / "open.pos";
    std::ofstream(output, std::ios::binary) << OldBook;
    fs::permissions(output, fs::perms::all);
    const ToolRun r = runTool(game, source, output, c.asNobody);
    EXPECT_EQ(r.status, flipdom::test::BadScript);
    EXPECT_EQ(r.errors, "flipdom-book: cannot read " + source.string() + ": " + c.reason + "\n");
    EXPECT_EQ(flipdom::test::fileText(output), OldBook);
    for (const std::string& name : flipdom::test::namesIn(game.workDir()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BookSourceTest,
    testing::Values(Source{"Directory",
                           [](const GameRun& g) {
                               fs::create_directory(g.workDir() / "openings");
                               return g.workDir() / "openings";
                           },
                           "a directory, not a regular file"},
                    Source{"ZeroDevice", [](const GameRun&) { return fs::path("/dev/zero"); },
                           "a character device, not a regular file"},
                    Source{"Fifo",
                           [](const GameRun& g) {
                               ::mkfifo((g.workDir() / "openings").c_str(), 0644);
                               return g.workDir() / "openings";
                           },
                           "a FIFO (named pipe), not a regular file"},
                    Source{"Sparse8GiB",
                           [](const GameRun& g) {
                               std::ofstream(g.workDir() / "openings") << "f5d6\n";
                               fs::resize_file(g.workDir() / "openings", std::uintmax_t{8} << 30);
                               return g.workDir() / "openings";
                           },
                           "longer than the 16777216 bytes such a file may hold"},
                    Source{"Missing", [](const GameRun& g) { return g.workDir() / "openings"; },
                           "No such file or directory"},
                    Source{"Unreadable",
                           [](const GameRun& g) {
                               std::ofstream(g.workDir() / "openings") << "f5d6\n";
                               fs::permissions(g.workDir() / "openings", fs::perms::none);
                               return g.workDir() / "openings";
                           },
                           "Permission denied", true}));

// The shipped openings make a book; OUTPUT is replaced, the file it was linked to is not.
TEST(BookOutputTest, ReplacesTheOutputThroughANewFile) {
    GameRun game;
    const fs::path output = game.workDir() / "open.pos";
    const fs::path other = game.outsideDir() / "linked.pos";
    std::ofstream(other, std::ios::binary) << OldBook;
    fs::create_hard_link(other, output);
    const ToolRun r = runTool(game, fs::path(DATA_DIR) / "openings.txt", output, false);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(flipdom::test::fileText(output), flipdom::test::shippedFile("open.pos"));
    EXPECT_EQ(flipdom::test::fileText(other), OldBook);
}
