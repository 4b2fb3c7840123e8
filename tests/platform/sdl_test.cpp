// The SDL2 window backend, run under a virtual X server (xvfb-run); without a display every
// test is skipped. Events are injected into SDL's queue as the window system would deliver them.

#include "platform/window/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/main/run_machine.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/window_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_keys.h"
#include "tests/support/window_events.h"

namespace {

using platform::EscapeTrap;
using platform::Options;
using platform::SdlMachine;

using flipdom::test::pushKey;
using flipdom::test::pushQuit;
using flipdom::test::pushText;

class SdlTest : public flipdom::test::WindowTest {};

// A text event gives one key for each character the PC has, and nothing more: each key takes
// a place in the keyboard's buffer of 15.
TEST(PcKeyMap, TextGivesOneKeyForEachCharacterThePcHas) {
    struct Case {
        const char* text;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"", {}},
        {"y", {"y"}},
        {"yes", {"y", "e", "s"}},
        {"W\xC3\xA4\xE2\x82\xAC", {"W", "\x84"}}, // W, a umlaut; the euro sign the PC lacks
        {"\xE2\x82\xAC", {}},
    };
    for (const Case& c : cases) {
        platform::PcKeyMap map;
        std::vector<std::string> codes;
        for (const platform::Key& key : map.text(c.text)) codes.push_back(key.code.bytes());
        EXPECT_EQ(codes, c.codes) << c.text;
    }
}

std::string ext(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

// Every key the game reads, and the keys around them a player may press instead, each with
// the text SDL sends for the press (as X11 does), and the codes a PC's keyboard gives for it.
TEST_F(SdlTest, KeysArriveAsAPcKeyboardDeliversThem) {
    flipdom::test::TempDir dir; // where F12, the window's screenshot key, saves its pictures
    Options options;
    options.scale = 1;
    options.directory = dir.path();
    SdlMachine pc(options);
    struct Case {
        const char* name;
        SDL_Keycode sym;
        Uint16 mod;
        const char* text; // what SDL types for the press, if anything
        std::vector<std::string> codes;
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        // The cursor keys, alone, with Shift, and with Ctrl (only some have a Ctrl code).
        {"Up", SDLK_UP, KMOD_NONE, nullptr, {ext(72)}},
        {"Down", SDLK_DOWN, KMOD_NONE, nullptr, {ext(80)}},
        {"Left", SDLK_LEFT, KMOD_NONE, nullptr, {ext(75)}},
        {"Right", SDLK_RIGHT, KMOD_NONE, nullptr, {ext(77)}},
        {"Home", SDLK_HOME, KMOD_NONE, nullptr, {ext(71)}},
        {"End", SDLK_END, KMOD_NONE, nullptr, {ext(79)}},
        {"PgUp", SDLK_PAGEUP, KMOD_NONE, nullptr, {ext(73)}},
        {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, nullptr, {ext(81)}},
        {"Ins", SDLK_INSERT, KMOD_NONE, nullptr, {ext(82)}},
        {"Del", SDLK_DELETE, KMOD_NONE, nullptr, {ext(83)}},
        {"Shift+Up", SDLK_UP, KMOD_LSHIFT, nullptr, {ext(72)}},
        {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, nullptr, {ext(115)}},
        {"Ctrl+Right", SDLK_RIGHT, KMOD_RCTRL, nullptr, {ext(116)}},
        {"Ctrl+Home", SDLK_HOME, KMOD_LCTRL, nullptr, {ext(119)}},
        {"Ctrl+End", SDLK_END, KMOD_LCTRL, nullptr, {ext(117)}},
        {"Ctrl+PgUp", SDLK_PAGEUP, KMOD_LCTRL, nullptr, {ext(132)}},
        {"Ctrl+PgDn", SDLK_PAGEDOWN, KMOD_LCTRL, nullptr, {ext(118)}},
        {"Ctrl+Up", SDLK_UP, KMOD_LCTRL, nullptr, none},
        {"Alt+Down", SDLK_DOWN, KMOD_LALT, nullptr, none},
        // The keypad with Num Lock off is the cursor keys; with it on, or with Shift, the
        // digits, once each although SDL also types them.
        {"keypad 8", SDLK_KP_8, KMOD_NONE, nullptr, {ext(72)}},
        {"keypad 2", SDLK_KP_2, KMOD_NONE, nullptr, {ext(80)}},
        {"keypad 4", SDLK_KP_4, KMOD_NONE, nullptr, {ext(75)}},
        {"keypad 6", SDLK_KP_6, KMOD_NONE, nullptr, {ext(77)}},
        {"keypad 7", SDLK_KP_7, KMOD_NONE, nullptr, {ext(71)}},
        {"keypad 1", SDLK_KP_1, KMOD_NONE, nullptr, {ext(79)}},
        {"keypad 9", SDLK_KP_9, KMOD_NONE, nullptr, {ext(73)}},
        {"keypad 3", SDLK_KP_3, KMOD_NONE, nullptr, {ext(81)}},
        {"keypad 0", SDLK_KP_0, KMOD_NONE, nullptr, {ext(82)}},
        {"keypad .", SDLK_KP_PERIOD, KMOD_NONE, nullptr, {ext(83)}},
        {"keypad 5", SDLK_KP_5, KMOD_NONE, nullptr, none},
        {"Ctrl+keypad 4", SDLK_KP_4, KMOD_LCTRL, nullptr, {ext(115)}},
        {"Num Lock keypad 8", SDLK_KP_8, KMOD_NUM, "8", {"8"}},
        {"Num Lock keypad 0", SDLK_KP_0, KMOD_NUM, "0", {"0"}},
        {"Num Lock keypad .", SDLK_KP_PERIOD, KMOD_NUM, ".", {"."}},
        {"Shift+keypad 8", SDLK_KP_8, KMOD_LSHIFT, "8", {"8"}},
        {"Num Lock Shift+keypad 8", SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, nullptr, {ext(72)}},
        {"Num Lock Ctrl+keypad 4", SDLK_KP_4, KMOD_NUM | KMOD_LCTRL, nullptr, {ext(115)}},
        // Enter, Escape and the other named keys.
        {"Enter", SDLK_RETURN, KMOD_NONE, nullptr, {"\r"}},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, nullptr, {"\r"}},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, nullptr, {"\n"}},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, nullptr, {"\x1b"}},
        {"Shift+Esc", SDLK_ESCAPE, KMOD_LSHIFT, nullptr, {"\x1b"}},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, nullptr, {"\b"}},
        {"Ctrl+Backspace", SDLK_BACKSPACE, KMOD_LCTRL, nullptr, {"\x7f"}},
        {"Tab", SDLK_TAB, KMOD_NONE, nullptr, {"\t"}},
        {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, nullptr, {ext(15)}},
        {"Ctrl+Tab", SDLK_TAB, KMOD_LCTRL, nullptr, none},
        {"Space", SDLK_SPACE, KMOD_NONE, " ", {" "}},
        {"F1", SDLK_F1, KMOD_NONE, nullptr, {ext(59)}},
        {"F10", SDLK_F10, KMOD_NONE, nullptr, {ext(68)}},
        {"Shift+F1", SDLK_F1, KMOD_LSHIFT, nullptr, {ext(84)}},
        {"Ctrl+F1", SDLK_F1, KMOD_LCTRL, nullptr, {ext(94)}},
        {"Alt+F10", SDLK_F10, KMOD_LALT, nullptr, {ext(113)}},
        // The letters and digits the game reads come as text.
        {"q", SDLK_q, KMOD_NONE, "q", {"q"}},
        {"Shift+q", SDLK_q, KMOD_LSHIFT, "Q", {"Q"}},
        {"y", SDLK_y, KMOD_NONE, "y", {"y"}},
        {"N", SDLK_n, KMOD_CAPS, "N", {"N"}},
        {"b", SDLK_b, KMOD_NONE, "b", {"b"}},
        {"w", SDLK_w, KMOD_NONE, "w", {"w"}},
        {"0", SDLK_0, KMOD_NONE, "0", {"0"}},
        {"3", SDLK_3, KMOD_NONE, "3", {"3"}},
        // Ctrl with a letter is a control character (Ctrl+Q puts a White disc in set-up); Alt
        // with a letter or digit is the PC's Alt code, never the letter SDL types for it.
        {"Ctrl+Q", SDLK_q, KMOD_LCTRL, nullptr, {"\x11"}},
        {"Ctrl+Shift+Q", SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, nullptr, {"\x11"}},
        {"Ctrl+A", SDLK_a, KMOD_RCTRL, nullptr, {"\x01"}},
        {"Ctrl+Z", SDLK_z, KMOD_LCTRL, nullptr, {"\x1a"}},
        {"Ctrl+[", SDLK_LEFTBRACKET, KMOD_LCTRL, nullptr, {"\x1b"}},
        {"Ctrl+1", SDLK_1, KMOD_LCTRL, "1", none},
        {"Alt+Q", SDLK_q, KMOD_LALT, "q", {ext(16)}},
        {"Right Alt+Q", SDLK_q, KMOD_RALT, "q", {ext(16)}},
        {"Alt+N", SDLK_n, KMOD_LALT, "n", {ext(49)}},
        {"Alt+Y", SDLK_y, KMOD_LALT, "y", {ext(21)}},
        {"Alt+B", SDLK_b, KMOD_LALT, "b", {ext(48)}},
        {"Alt+W", SDLK_w, KMOD_LALT, "w", {ext(17)}},
        {"Alt+1", SDLK_1, KMOD_LALT, "1", {ext(120)}},
        {"Alt+0", SDLK_0, KMOD_LALT, "0", {ext(129)}},
        // A key that neither has a code nor types gives nothing.
        {"Caps Lock", SDLK_CAPSLOCK, KMOD_NONE, nullptr, none},
        {"F12", SDLK_F12, KMOD_NONE, nullptr, none},
    };
    platform::Keyboard& keyboard = pc.machine().keyboard;
    for (const Case& c : cases) {
        pushKey(c.sym, c.mod);
        if (c.text) pushText(c.text);
        std::vector<std::string> codes;
        for (std::string code; !(code = flipdom::test::bytesOf(keyboard.poll())).empty();)
            codes.push_back(code);
        EXPECT_EQ(codes, c.codes) << c.name;
    }
    // Text that comes without a key of its own: each character in code page 437, those it
    // lacks dropped.
    pushText("W\xC3\xA4\xE2\x82\xAC"); // W, a umlaut (132 in code page 437), euro (none)
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "W");
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "\x84");
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "");
}

TEST_F(SdlTest, EscapeFiresTheTrapAtTheNextEscapeCheck) {
    SdlMachine pc(Options{});
    platform::Keyboard& keyboard = pc.machine().keyboard;
    keyboard.setEscapeTrapEnabled(true);
    pushKey(SDLK_ESCAPE);
    SDL_Delay(20); // past the escape check's pumping interval
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    pushKey(SDLK_ESCAPE, KMOD_RSHIFT);
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "\x1b") << "Shift+Esc is an ordinary key";
}

TEST_F(SdlTest, AltEnterTogglesFullscreenAndIsNotDelivered) {
    SdlMachine pc(Options{});
    pushKey(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(pc.machine().keyboard.poll(), std::nullopt);
    EXPECT_TRUE(pc.fullscreen());
    pushKey(SDLK_RETURN, KMOD_RALT);
    EXPECT_EQ(pc.machine().keyboard.poll(), std::nullopt);
    EXPECT_FALSE(pc.fullscreen());
}

TEST_F(SdlTest, ClosingTheWindowThrowsFromThePoll) {
    SdlMachine pc(Options{});
    pushQuit();
    EXPECT_THROW(pc.machine().keyboard.poll(), platform::WindowClosed);
}

int runWindowed(std::vector<std::string> arguments,
                const std::function<void(platform::Machine&)>& program) {
    arguments.insert(arguments.begin(), "flipdom");
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& a : arguments) argv.push_back(a.data());
    return platform::runMachine(static_cast<int>(argv.size()), argv.data(), program,
                                platform::runInWindow);
}

// The window path of runMachine: the program draws a screen, then the window is closed while
// it waits for a key, which ends the run normally.
TEST_F(SdlTest, WindowedRunDrawsAndEndsWhenTheWindowCloses) {
    bool drew = false;
    const int status = runWindowed({"--scale", "1"}, [&drew](platform::Machine& pc) {
        pc.video.setMode(platform::VideoMode::Ega16Colour, 0, 1);
        pc.video.ellipse(320, 175, 100, 4, 0.8);
        pc.video.fill(320, 175, 2, 4);
        pc.text.locate(1, 1);
        pc.text.print("Flipdom");
        pc.video.setPages(0, 0);
        drew = true;
        pushQuit();
        for (;;) pc.keyboard.poll();
    });
    EXPECT_TRUE(drew);
    EXPECT_EQ(status, 0);
}

TEST_F(SdlTest, WindowedFailureIsStatusOne) {
    testing::internal::CaptureStderr();
    const int status = runWindowed({"--adapter", "cga"}, [](platform::Machine& pc) {
        pc.video.setMode(platform::VideoMode::Ega16Colour, 0, 1);
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "flipdom: set display mode 640x350 16-colour mode: the adapter is a CGA\n");
}

} // namespace
