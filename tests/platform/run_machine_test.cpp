// runMachine end to end on the headless backend: exit statuses, output files, messages.

#include "platform/main/run_machine.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/picture.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::TempDir;
using platform::Machine;

// The window backend of these runs: every run here is headless or ends before its backend.
int noWindow(const platform::Options&, const platform::Program&) {
    // ADD_FAILURE marks the test as failed but does not stop it, so a status must still be
    // returned.
    ADD_FAILURE() << "a window was opened";
    return 1;
}

// Runs `program` with the given arguments after "flipdom"; returns the status and fills
// `errors` with what went to standard error.
int run(std::vector<std::string> arguments, const std::function<void(Machine&)>& program,
        std::string& errors) {
    // The program name must go in before the pointers are taken: argv points into these strings,
    // and a later insertion could move them.
    arguments.insert(arguments.begin(), "flipdom");
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& a : arguments) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    const int status =
        platform::runMachine(static_cast<int>(argv.size()), argv.data(), program, noWindow);
    // Fetching the text also ends the capture, which must happen before the next call of run()
    // starts another.
    errors = testing::internal::GetCapturedStderr();
    return status;
}

// A program that prints a greeting on the EGA screen, then waits for "q".
void greet(Machine& pc) {
    pc.video.setMode(platform::VideoMode::Ega16Colour);
    // Attribute 4 now shows EGA colour 27, binary 011011: both green bits and both blue bits are
    // set and red is off, which gives 0x00FFFF. The screenshot test looks for exactly that colour.
    pc.video.setPalette(4, 27);
    pc.text.setForeground(4);
    pc.text.locate(2, 3);
    pc.text.print("Hello \xDC\xDF");
    // Other keys are read and dropped. The loop has no exit for a script that runs out, so in that
    // case the run has to be ended from inside poll().
    while (pc.keyboard.poll() != platform::KeyCode::ofCharacter('q')) {
    }
}

TEST(RunMachine, ProgramEndsNormallyWritesScreenshotAndScreenText) {
    TempDir dir;
    // The x is dropped by greet's loop and the q ends it, so the program returns by itself and the
    // status is 0.
    dir.write("keys", "x q");
    const std::string png = (dir.path() / "s.png").string(), txt = (dir.path() / "s.txt").string();
    std::string errors;
    EXPECT_EQ(run({"--headless", "--keys", (dir.path() / "keys").string(), "--screenshot", png,
                   "--screen-text", txt},
                  greet, errors),
              0);
    EXPECT_EQ(errors, "");
    const flipdom::test::Picture picture = flipdom::test::readPng(png);
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 350);
    bool cyan = false;
    for (uint32_t p : picture.pixels) cyan |= p == 0x00FFFF;
    EXPECT_TRUE(cyan) << "the text shows in the palette's colour";
    // Row 1 is empty, and row 2 starts with two blanks because the text was placed at column 3.
    // The bytes DC and DF come out as the Unicode half blocks. Rows 3 to 25 add 23 line ends, so
    // the file has 25 lines, with no blanks kept at their ends.
    std::string expected = "\n  Hello \u2584\u2580\n";
    for (int row = 3; row <= 25; ++row) expected += "\n";
    EXPECT_EQ(dir.read("s.txt"), expected);
}

TEST(RunMachine, ScriptRunningOutIsStatusThreeAndStillWritesTheScreen) {
    TempDir dir;
    // After the x, greet polls again and there is nothing left to deliver.
    dir.write("keys", "x");
    const std::string txt = (dir.path() / "s.txt").string();
    std::string errors;
    EXPECT_EQ(run({"--headless", "--keys", (dir.path() / "keys").string(), "--screen-text", txt},
                  greet, errors),
              3);
    EXPECT_NE(errors.find("ran out"), std::string::npos) << errors;
    // greet never returned, so the screen text must be written on this way out too.
    EXPECT_NE(dir.read("s.txt").find("Hello"), std::string::npos);
}

TEST(RunMachine, FailureEscapingTheProgramIsStatusOneWithOneLine) {
    TempDir dir;
    // An empty script is enough, since loadMissing fails before it would need a key.
    dir.write("keys", "");
    std::string errors;
    auto loadMissing = [](Machine& pc) {
        platform::ImageBuffer image(1200);
        platform::loadPicture(pc.disk, "flipdom.ega", image);
    };
    EXPECT_EQ(
        run({"--headless", "--keys", (dir.path() / "keys").string(), "--dir", dir.path().string()},
            loadMissing, errors),
        1);
    // Comparing the whole output, not searching in it, also proves that nothing else is printed.
    // The line is made of the program name, the step that failed, the file and the system's
    // reason.
    EXPECT_EQ(errors, "flipdom: load picture flipdom.ega: No such file or directory\n");
}

TEST(RunMachine, BadKeyScriptOrUsageIsStatusTwo) {
    TempDir dir;
    dir.write("keys", "<Enter>\n<Entr>");
    std::string errors;
    const auto never = [](Machine&) { ADD_FAILURE() << "the program ran"; };
    EXPECT_EQ(run({"--headless", "--keys", (dir.path() / "keys").string()}, never, errors), 2);
    EXPECT_NE(errors.find("line 2: <Entr>: unknown key name"), std::string::npos) << errors;
    EXPECT_EQ(run({"--headless", "--keys", (dir.path() / "none").string()}, never, errors), 2);
    EXPECT_NE(errors.find("cannot read the key script"), std::string::npos) << errors;
    EXPECT_EQ(run({"--bogus"}, never, errors), 2);
    EXPECT_NE(errors.find("unknown option --bogus"), std::string::npos) << errors;
    // The keys file still holds the misspelt name here, yet the message about the directory must
    // appear.
    EXPECT_EQ(run({"--headless", "--keys", (dir.path() / "keys").string(), "--dir",
                   (dir.path() / "missing").string()},
                  never, errors),
              2);
    EXPECT_NE(errors.find("no such directory"), std::string::npos) << errors;
}

TEST(RunMachine, AdapterClockAndDirectoryReachTheProgram) {
    TempDir dir;
    dir.write("keys", "");
    dir.write("fdm.par", "1 2 3");
    std::string errors;
    // Without this flag the test could pass although `check`, and the expectations inside it, had
    // never run.
    bool ran = false;
    auto check = [&](Machine& pc) {
        ran = true;
        // EXPECT_THROW catches the failure inside the program, so the run goes on and can still
        // end with status 0.
        EXPECT_THROW(pc.video.setMode(platform::VideoMode::Ega16Colour, 0, 1),
                     platform::PlatformFailure);
        EXPECT_EQ(pc.clock.timeOfDay(), "07:30:00");
        // The bare file name is found only because --dir points at the temporary directory.
        EXPECT_EQ(pc.disk.readIntegers("fdm.par", 3), (std::vector<int16_t>{1, 2, 3}));
    };
    EXPECT_EQ(run({"--headless", "--keys", (dir.path() / "keys").string(), "--adapter", "cga",
                   "--clock", "07:30:00", "--dir", dir.path().string()},
                  check, errors),
              0);
    EXPECT_TRUE(ran);
}

TEST(RunMachine, HelpAndVersion) {
    std::string errors;
    const auto never = [](Machine&) { ADD_FAILURE() << "the program ran"; };
    // This captures standard output while run() captures standard error. They are separate
    // streams, so the two captures may overlap.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}, never, errors), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_NE(help.find("--headless --keys FILE|-"), std::string::npos);
    // Every option, and every token of a key script.
    for (const char* word : {"--dir DIR",          "--data DIR",
                             "--adapter ega|cga",  "--scale N",
                             "--fullscreen",       "--windowed",
                             "--scaling MODE",     "--mute",
                             "--no-mouse",         "--no-record",
                             "--headless",         "--keys FILE|-",
                             "--clock HH:MM:SS",   "--screenshot FILE",
                             "--screen-text FILE", "<Up>",
                             "<F1>..<F10>",        "<char:N>",
                             "<scan:N>",           "\"text\"",
                             "<tick:S>",           "<work:S>",
                             "<wait:TEXT>",        "<shot:FILE>",
                             "<click:X,Y>",        "<F12>",
                             "# comment"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--version"}, never, errors), 0);
    // rfind with position 0 matches only at the start of the text, so this checks the prefix and
    // leaves the version itself open.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("flipdom ", 0), 0u);
}

} // namespace
