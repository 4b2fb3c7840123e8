// The SDL2 window backend, run under a virtual X server (xvfb-run); without a display every
// test is skipped. Events are injected into SDL's queue as the window system would deliver them.

#include "platform/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/failure.h"

namespace {

using platform::EscapeTrap;
using platform::Options;
using platform::SdlMachine;

class SdlTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    }
};

void pushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

void pushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

std::string ext(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

TEST_F(SdlTest, KeysArriveAsAPcKeyboardDeliversThem) {
    Options options;
    options.scale = 1;
    SdlMachine pc(options);
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::string code;
    };
    const Case cases[] = {{SDLK_UP, KMOD_NONE, ext(72)},      {SDLK_PAGEDOWN, KMOD_NONE, ext(81)},
                          {SDLK_KP_8, KMOD_NONE, ext(72)},    {SDLK_F1, KMOD_NONE, ext(59)},
                          {SDLK_F10, KMOD_NONE, ext(68)},     {SDLK_q, KMOD_LCTRL, "\x11"},
                          {SDLK_RETURN, KMOD_NONE, "\r"},     {SDLK_BACKSPACE, KMOD_NONE, "\b"},
                          {SDLK_ESCAPE, KMOD_LSHIFT, "\x1b"}, {SDLK_ESCAPE, KMOD_NONE, "\x1b"}};
    for (const Case& c : cases) {
        pushKey(c.sym, c.mod);
        pushKey(SDLK_a); // a printable key gives its character as text input, not as a key
        EXPECT_EQ(pc.machine().keyboard.poll(), c.code) << SDL_GetKeyName(c.sym);
    }
    pushKey(SDLK_KP_8, KMOD_NUM);
    pushText("W\xC3\xA4\xE2\x82\xAC"); // W, a umlaut (132 in code page 437), euro (none)
    EXPECT_EQ(pc.machine().keyboard.poll(), "W");
    EXPECT_EQ(pc.machine().keyboard.poll(), "\x84");
    EXPECT_EQ(pc.machine().keyboard.poll(), "");
}

TEST_F(SdlTest, EscapeFiresTheTrapAtTheNextEscapeCheck) {
    SdlMachine pc(Options{});
    platform::Keyboard& keyboard = pc.machine().keyboard;
    keyboard.setEscapeTrapEnabled(true);
    pushKey(SDLK_ESCAPE);
    SDL_Delay(20); // past the escape check's pumping interval
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    pushKey(SDLK_ESCAPE, KMOD_RSHIFT);
    EXPECT_EQ(keyboard.poll(), "\x1b") << "Shift+Esc is an ordinary key";
}

TEST_F(SdlTest, AltEnterTogglesFullscreenAndIsNotDelivered) {
    SdlMachine pc(Options{});
    pushKey(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(pc.machine().keyboard.poll(), "");
    EXPECT_TRUE(pc.fullscreen());
    pushKey(SDLK_RETURN, KMOD_RALT);
    EXPECT_EQ(pc.machine().keyboard.poll(), "");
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
    for (std::string& a : arguments) argv.push_back(a.data());
    return platform::runMachine(static_cast<int>(argv.size()), argv.data(), program);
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
