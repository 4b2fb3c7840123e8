// The headless PC: key delivery from the script, the Escape trap, waits, ticks, work, shots,
// beeps.

#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_keys.h"

namespace {

using flipdom::test::TempDir;
using platform::EscapeTrap;
using platform::HeadlessMachine;
using platform::ScriptExhausted;

TEST(Headless, PollHandsOutOneKeyAtATimeThenTheScriptRunsOut) {
    TempDir dir;
    HeadlessMachine pc("a <Up>", dir.path());
    platform::Keyboard& keyboard = pc.machine().keyboard;
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "a");
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), std::string("\0H", 2));
    EXPECT_THROW(keyboard.poll(), ScriptExhausted);
}

TEST(Headless, EscapeCheckTakesOnlyAnEscapeAtTheHead) {
    TempDir dir;
    HeadlessMachine pc("a <Esc> <Esc>", dir.path());
    platform::Keyboard& keyboard = pc.machine().keyboard;
    keyboard.setEscapeTrapEnabled(true);
    EXPECT_NO_THROW(keyboard.checkEscape());
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "a");
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    EXPECT_THROW(keyboard.poll(), EscapeTrap) << "poll fires the trap too";
    EXPECT_EQ(pc.stepsLeft(), 0u);
}

TEST(Headless, WithTheTrapOffEscapeIsPolledAsCharacter27) {
    TempDir dir;
    HeadlessMachine pc("<Esc>", dir.path());
    platform::Keyboard& keyboard = pc.machine().keyboard;
    keyboard.checkEscape();
    EXPECT_EQ(pc.stepsLeft(), 1u);
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "\x1b");
}

TEST(Headless, WaitHoldsTheKeysUntilTheTextIsShown) {
    TempDir dir;
    HeadlessMachine pc("<wait:\"Your move\"> y", dir.path());
    platform::Machine& m = pc.machine();
    try {
        m.keyboard.poll();
        FAIL() << "the unmet wait let a key through";
    } catch (const ScriptExhausted& exhausted) {
        EXPECT_NE(std::string(exhausted.what()).find("<wait:\"Your move\"> (line 1)"),
                  std::string::npos)
            << exhausted.what();
    }
    m.text.locate(23, 6);
    m.text.print("Your move, Black");
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "y");
}

TEST(Headless, MetWaitLetsTheEscapeCheckSeeTheKeyBehindIt) {
    TempDir dir;
    HeadlessMachine pc("<wait:Thinking> <Esc>", dir.path());
    platform::Machine& m = pc.machine();
    m.keyboard.setEscapeTrapEnabled(true);
    EXPECT_NO_THROW(m.keyboard.checkEscape());
    m.text.print("Thinking....");
    EXPECT_THROW(m.keyboard.checkEscape(), EscapeTrap);
}

TEST(Headless, VirtualClockMovesOnlyByTicksWhenTheProgramPolls) {
    TempDir dir;
    HeadlessMachine pc("<tick:1.5> a <tick:86400> b", dir.path(), platform::Adapter::Ega,
                       23 * 3600 + 59 * 60 + 59);
    platform::Machine& m = pc.machine();
    EXPECT_EQ(m.clock.timeOfDay(), "23:59:59");
    m.keyboard.checkEscape();
    EXPECT_EQ(m.clock.timeOfDay(), "23:59:59") << "the escape check does not move the clock";
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "a");
    EXPECT_EQ(m.clock.timeOfDay(), "00:00:00") << "midnight passed";
    EXPECT_DOUBLE_EQ(m.clock.secondsSinceMidnight(), 0.5);
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "b");
    EXPECT_DOUBLE_EQ(m.clock.secondsSinceMidnight(), 0.5);
}

TEST(Headless, AfterAWorkTokenEveryEscapeCheckTakesItsTime) {
    TempDir dir;
    HeadlessMachine pc("<work:2.5> a <work:0> b", dir.path());
    platform::Machine& m = pc.machine();
    m.keyboard.checkEscape();
    EXPECT_DOUBLE_EQ(m.clock.secondsSinceMidnight(), 12 * 3600.0) << "not yet reached";
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "a");
    EXPECT_DOUBLE_EQ(m.clock.secondsSinceMidnight(), 12 * 3600.0) << "waiting is no work";
    for (int check = 0; check < 4; ++check) m.keyboard.checkEscape();
    EXPECT_EQ(m.clock.timeOfDay(), "12:00:10");
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "b");
    m.keyboard.checkEscape();
    EXPECT_EQ(m.clock.timeOfDay(), "12:00:10");
}

TEST(Headless, ShotSavesTheShownScreenWhenReached) {
    TempDir dir;
    const std::string file = (dir.path() / "shot.png").string();
    HeadlessMachine pc("<shot:\"" + file + "\"> a", dir.path());
    platform::Machine& m = pc.machine();
    m.video.setMode(platform::VideoMode::Ega16Colour, 0, 1);
    m.video.box(0, 0, 9, 9, 4, true);
    m.video.setPages(1, 0);
    m.video.setPalette(4, 27);
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "a");
    const flipdom::test::Picture picture = flipdom::test::readPng(file);
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 350);
    EXPECT_EQ(picture.at(9, 9), 0x00FFFFu);
    EXPECT_EQ(picture.at(10, 9), 0x000000u);
}

TEST(Headless, EachBeepWritesALineOnStandardError) {
    TempDir dir;
    HeadlessMachine pc("", dir.path());
    testing::internal::CaptureStderr();
    pc.machine().speaker.beep();
    pc.machine().speaker.beep();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "beep\nbeep\n");
    EXPECT_EQ(pc.beepCount(), 2);
}

TEST(Headless, CgaAdapterRefusesTheEgaMode) {
    TempDir dir;
    HeadlessMachine pc("", dir.path(), platform::Adapter::Cga);
    EXPECT_THROW(pc.machine().video.setMode(platform::VideoMode::Ega16Colour, 0, 1),
                 platform::PlatformFailure);
}

} // namespace
