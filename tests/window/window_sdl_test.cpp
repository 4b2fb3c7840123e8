// The window backend's own keys, its clicks and its remembered settings, run in this process
// under the virtual X server of 1024x768; events are injected into SDL's queue as the window
// system would deliver them. Skipped without a display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/sdl_backend.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_events.h"

namespace {

using namespace platform;
using flipdom::test::TempDir;

const std::string Up{'\0', 72}, Enter = "\r";

using flipdom::test::pushClick;
using flipdom::test::pushKey;
using flipdom::test::WindowTest;

// The window at 640x480 shows the 640x350 screen 480 high: square (3,4) of the board, whose
// middle is the emulated pixel (286,107), is at (286,147) in the window.
TEST_F(WindowTest, AClickGivesTheKeysOfTheMomentOnlyWhenNoneWait) {
    for (const bool mouse : {true, false}) {
        Options options;
        options.scale = 1;
        options.mouse = mouse;
        SdlMachine pc(options);
        Machine& m = pc.machine();
        m.video.setMode(VideoMode::Ega16Colour);
        Accepting accepting(m.screenInput, BoardCursor{80, 46, -15, 35, 4, 4});
        EXPECT_EQ(m.keyboard.poll(), ""); // the picture is shown, its size known
        pushClick(286, 147);
        pushClick(286, 250); // while the first click's keys wait: nothing
        pushClick(286, 147, SDL_BUTTON_RIGHT);
        if (mouse) {
            EXPECT_EQ(m.keyboard.poll(), Up);
            EXPECT_EQ(m.keyboard.poll(), Enter);
        }
        EXPECT_EQ(m.keyboard.poll(), "") << (mouse ? "mouse" : "--no-mouse");
    }
}

TEST_F(WindowTest, TheScreenshotKeyAndMuteNeverReachTheGame) {
    TempDir dir;
    Options options;
    options.directory = dir.path();
    SdlMachine pc(options);
    Keyboard& keyboard = pc.machine().keyboard;
    pc.machine().video.setMode(VideoMode::Ega16Colour);
    EXPECT_EQ(pc.title(), "Flipdom");
    pushKey(SDLK_F12);
    EXPECT_EQ(keyboard.poll(), "");
    EXPECT_EQ(pc.title(), "Flipdom - Screenshot saved");
    pushKey(SDLK_m, KMOD_LCTRL); // Ctrl+M would be Enter on a PC
    pushKey(SDLK_PRINTSCREEN);
    EXPECT_EQ(keyboard.poll(), "");
    EXPECT_TRUE(pc.muted());
    EXPECT_EQ(pc.title(), "Flipdom - muted - Screenshot saved");
    int files = 0;
    for ([[maybe_unused]] const auto& f :
         std::filesystem::directory_iterator(dir.path() / "screenshots"))
        ++files;
    EXPECT_EQ(files, 4);
}

// What the player changes in the window is remembered; an option is for its own run.
TEST_F(WindowTest, SettingsAreWrittenAtTheCloseAndRestoredAtTheStart) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "flipdom" / "flipdom.conf";
    {
        SdlMachine pc(Options{}, {file, {}});
        EXPECT_EQ(pc.settingsNow().geometry, (ScreenRect{192, 144, 640, 480}));
        pushKey(SDLK_m, KMOD_RCTRL);
        pushKey(SDLK_RETURN, KMOD_LALT);
        pc.machine().keyboard.poll();
        EXPECT_TRUE(pc.fullscreen());
    }
    WindowSettingsRead read = readWindowSettings(file);
    EXPECT_EQ(read.problem, "");
    EXPECT_TRUE(read.settings.fullscreen);
    EXPECT_TRUE(read.settings.mute);
    EXPECT_EQ(read.settings.geometry, std::nullopt) << "never moved: placed anew next time";

    read.settings.fullscreen = false;
    read.settings.geometry = ScreenRect{100, 50, 800, 600};
    {
        Options options;
        options.fullscreen = true;
        SdlMachine pc(options, {file, read.settings});
        EXPECT_TRUE(pc.fullscreen());
        EXPECT_TRUE(pc.muted());
        EXPECT_EQ(pc.title(), "Flipdom - muted");
        EXPECT_EQ(pc.settingsNow().geometry, read.settings.geometry);
    }
    EXPECT_EQ(readWindowSettings(file).settings, read.settings)
        << "--fullscreen was for that run only";
}

} // namespace
