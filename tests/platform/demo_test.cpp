// The platform demo program run as a separate process, headless, on both adapters.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::TempDir;

// The status is the program's exit code, or -1 when it did not exit normally, for example when a
// signal ended it. The two texts are what it wrote to standard error and the text screen it saved.
struct DemoRun {
    int status;
    std::string errors;
    std::string screen;
};

// The key script goes through a file, so its quotes and angle brackets never meet the shell. The
// extra text is appended as it stands, which lets one string carry several options.
DemoRun runDemo(const TempDir& dir, const std::string& keys, const std::string& extra) {
    dir.write("keys", keys);
    const std::string command = std::string(PLATFORM_DEMO) + " --headless --keys " +
                                (dir.path() / "keys").string() + " --screen-text " +
                                (dir.path() / "screen.txt").string() + " " + extra + " 2>" +
                                (dir.path() / "errors").string();
    // std::system returns a wait status, not an exit code, so it has to be unpacked before it can
    // be compared with 0 or 3.
    const int result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, dir.read("errors"),
            dir.read("screen.txt")};
}

// The shot token saves the board in the middle of the script, before the later keys change the
// screen. Comparing the whole of standard error with one beep line also proves that nothing else
// was reported.
TEST(PlatformDemo, EgaRunDrawsTheBoardAndLeavesThroughTheEscapeTrap) {
    TempDir dir;
    const std::string board = (dir.path() / "board.png").string();
    const DemoRun run =
        runDemo(dir, "<Right> <Down> <Enter> <shot:" + board + "> n Ann <Enter> <Esc> x", "");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "beep\n");
    EXPECT_NE(run.screen.find("* Hit any Key *"), std::string::npos) << run.screen;
    const flipdom::test::Picture picture = flipdom::test::readPng(board);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 350);
    EXPECT_EQ(picture.at(130, 24), 0x55AA55u) << "the board's green";
    EXPECT_EQ(picture.at(3, 3), 0x0000AAu) << "the blue background";
    EXPECT_EQ(picture.at(286, 142), 0xFFFFFFu) << "a white disc";
}

// The wait token holds back the last key until the closing prompt is on the screen. The two
// pictures differ in height, 200 lines for the board and 350 at the end, because the screen mode
// has changed between them.
TEST(PlatformDemo, CgaRunHasNoTrapSoEscapeIsAnOrdinaryKey) {
    TempDir dir;
    const std::string board = (dir.path() / "board.png").string();
    const DemoRun run = runDemo(dir, "<shot:" + board + "> <Esc> <wait:\"Hit any\"> x",
                                "--adapter cga --screenshot " + (dir.path() / "end.png").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    const flipdom::test::Picture picture = flipdom::test::readPng(board);
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 200);
    EXPECT_EQ(flipdom::test::readPng((dir.path() / "end.png").string()).height, 350);
}

// The script ends while the name is still being typed, with no Enter. The program must report this
// with a status of its own and still save the screen text, which shows how far it came.
TEST(PlatformDemo, RunningOutOfKeysIsStatusThree) {
    TempDir dir;
    const DemoRun run = runDemo(dir, "<Up> n Bob", "");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.errors.find("ran out"), std::string::npos) << run.errors;
    EXPECT_NE(run.screen.find("Your name? Bob"), std::string::npos) << run.screen;
}

} // namespace
