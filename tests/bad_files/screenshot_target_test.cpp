// Screenshots to targets that fight back: a full disk under an existing picture, a device, a
// FIFO, a directory, a directory that does not exist, a link to nothing. The picture is made in
// a new file beside the target and renamed over it: a write that fails removes only that new
// file and says so in one line, and what the target was, it stays. A link to a file is followed
// to it, as the user who named the link meant.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;
namespace fs = std::filesystem;

const std::string OldPicture = "the picture of an earlier run\n";

struct Target {
    const char* name;
    // Makes the target in the work directory and returns its name there ("" to skip the case).
    std::function<std::string(const GameRun&)> make;
    const char* reason; // in the line about it; "" when the screenshot is saved
    std::string limits = "";
};

void PrintTo(const Target& c, std::ostream* os) {
    *os << c.name;
}

// Where the screenshot is asked for: at the end (--screenshot) or in the script (<shot:FILE>).
enum class Asked { AtTheEnd, InTheScript };

void PrintTo(Asked asked, std::ostream* os) {
    *os << (asked == Asked::AtTheEnd ? "AtTheEnd" : "InTheScript");
}

using TargetCase = std::tuple<Target, Asked>;

class ScreenshotTargetTest : public testing::TestWithParam<TargetCase> {};

std::string caseName(const testing::TestParamInfo<TargetCase>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Asked::AtTheEnd ? "_AtTheEnd" : "_InTheScript");
}

// What lies under a name, links not followed, with a regular file's bytes.
std::string what(const fs::path& file) {
    const fs::file_status status = fs::symlink_status(file);
    std::string kind = std::to_string(static_cast<int>(status.type()));
    kind += ':';
    if (status.type() == fs::file_type::regular) kind += flipdom::test::fileText(file);
    if (status.type() == fs::file_type::symlink) kind += fs::read_symlink(file).string();
    return kind;
}

} // namespace

TEST_P(ScreenshotTargetTest, KeepsTheTargetAndSaysWhy) {
    const auto& [target, asked] = GetParam();
    GameRun game;
    const std::string name = target.make(game);
    if (name.empty()) GTEST_SKIP() << "no device nodes can be made here";
    const fs::path file = game.workDir() / name;
    const std::string before = what(file);
    const std::vector<std::string> outside = flipdom::test::namesIn(game.outsideDir());

    const std::string keys =
        "<Enter>" + (asked == Asked::InTheScript ? " <shot:" + name + ">" : "");
    flipdom::test::Invocation how{.options = asked == Asked::AtTheEnd ? "--screenshot " + name : "",
                                  .limits = target.limits,
                                  .screenFiles = false};
    const flipdom::test::GameRunResult r = game.runWith(keys, how);

    std::vector<std::string> lines;
    for (const std::string& line : r.messages)
        if (line.find(name) != std::string::npos) lines.push_back(line);
    if (*target.reason == '\0') {
        EXPECT_EQ(r.status, flipdom::test::ScriptRanOut);
        EXPECT_TRUE(lines.empty()) << testing::PrintToString(r.messages);
        EXPECT_EQ(flipdom::test::fileText(file).substr(0, 4), "\x89PNG");
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::symlink) << "still a link";
    } else {
        // A screenshot at the end leaves the run's status; one in the script ends the run.
        EXPECT_EQ(r.status,
                  asked == Asked::AtTheEnd ? flipdom::test::ScriptRanOut : flipdom::test::Failure);
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(r.messages);
        // The script's paths are taken from where the program runs, and shown so.
        const std::string shown = asked == Asked::AtTheEnd ? name : file.string();
        EXPECT_NE(lines[0].find("cannot save the screenshot " + shown + ": " + target.reason),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(what(file), before);
        EXPECT_EQ(flipdom::test::namesIn(game.outsideDir()), outside);
    }
    for (const std::string& left : flipdom::test::namesIn(game.workDir()))
        EXPECT_EQ(left.find(".tmp"), std::string::npos) << left << " was left behind";
}

// A file of earlier output in the work directory.
std::string existingPicture(const GameRun& game, const std::string& name) {
    std::ofstream(game.workDir() / name, std::ios::binary) << OldPicture;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ScreenshotTargetTest,
    testing::Combine(
        testing::Values(
            // The shell's limit on file sizes (in blocks of 512 bytes) stands in for a full
            // disk: the new file exists, and its write then fails.
            Target{"ExistingPictureOnAFullDisk",
                   [](const GameRun& g) { return existingPicture(g, "old.png"); },
                   "File too large; the old file is left as it was", "trap '' XFSZ; ulimit -f 2"},
            Target{"DeviceNode",
                   [](const GameRun& g) -> std::string {
                       const fs::path node = g.workDir() / "full";
                       return ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? "full"
                                                                                        : "";
                   },
                   "a character device, not a regular file, so it is left as it is"},
            Target{"Fifo",
                   [](const GameRun& g) {
                       ::mkfifo((g.workDir() / "pipe.png").c_str(), 0644);
                       return std::string("pipe.png");
                   },
                   "a FIFO (named pipe), not a regular file, so it is left as it is"},
            Target{"Directory",
                   [](const GameRun& g) {
                       fs::create_directory(g.workDir() / "shots");
                       return std::string("shots");
                   },
                   "a directory, not a regular file, so it is left as it is"},
            Target{"InADirectoryThatDoesNotExist",
                   [](const GameRun&) { return std::string("no/such/shot.png"); },
                   "No such file or directory"},
            Target{"LinkToNothing",
                   [](const GameRun& g) {
                       fs::create_symlink(g.outsideDir() / "shot.png", g.workDir() / "link.png");
                       return std::string("link.png");
                   },
                   "a link to a file that does not exist"},
            Target{"LinkToAnExistingPicture",
                   [](const GameRun& g) {
                       existingPicture(g, "../outside/shot.png");
                       fs::create_symlink(g.outsideDir() / "shot.png", g.workDir() / "link.png");
                       return std::string("link.png");
                   },
                   ""}),
        testing::Values(Asked::AtTheEnd, Asked::InTheScript)),
    caseName);
