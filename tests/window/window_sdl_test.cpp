// The window backend's own keys, its clicks and its remembered settings, run in this process
// under the virtual X server of 1024x768; events are injected into SDL's queue as the window
// system would deliver them. Skipped without a display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/main/run_machine.h"
#include "platform/window/sdl_backend.h"
#include "platform/window/sdl_overlay.h"
#include "platform/window/sdl_picture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_keys.h"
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
        EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()),
                  ""); // the picture is shown, its size known
        pushClick(286, 147);
        pushClick(286, 250); // while the first click's keys wait: nothing
        pushClick(286, 147, SDL_BUTTON_RIGHT);
        if (mouse) {
            EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), Up);
            EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), Enter);
        }
        EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "")
            << (mouse ? "mouse" : "--no-mouse");
    }
}

// A gamepad plugged in while the game runs (SDL's virtual joystick, which SDL maps as a game
// controller of the standard layout): the d-pad gives the arrows, A Enter, B Escape, X and Y
// the yes and no of the question on screen, and none once the pad is unplugged.
TEST_F(WindowTest, AGamepadPlugsInAndAnswersAsTheKeysOfTheMoment) {
    SdlMachine pc{Options{}};
    Machine& m = pc.machine();
    m.video.setMode(VideoMode::Ega16Colour);
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), ""); // the pad's arrival is taken
    auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(stick, button, 1);
        SDL_JoystickUpdate();
        SDL_JoystickSetVirtualButton(stick, button, 0);
        SDL_JoystickUpdate();
        std::string keys;
        for (std::string key; !(key = flipdom::test::bytesOf(m.keyboard.poll())).empty();)
            keys += key;
        return keys;
    };
    {
        Accepting accepting(
            m.screenInput,
            {std::monostate{},
             {KeyChoice{"Y", {flipdom::test::keyOf("y")}, KeyChoice::Role::Yes, {}, true},
              KeyChoice{"N", {flipdom::test::keyOf("n")}, KeyChoice::Role::No, {}, true}}});
        EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_X), "y");
        EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_Y), "n");
    }
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_X), "") << "no question on screen";
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_UP), Up);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN), (std::string{'\0', 80}));
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT), (std::string{'\0', 75}));
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), (std::string{'\0', 77}));
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_A), Enter);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_B), "\x1b");
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    EXPECT_EQ(flipdom::test::bytesOf(m.keyboard.poll()), "");
    EXPECT_EQ(SDL_NumJoysticks(), 0);
}

// The messages shown on screen: the window's own, and every line the program reports while the
// window is up (a settings file that could not be saved, say).
TEST_F(WindowTest, MessagesShowOnScreenForTwoSeconds) {
    for (const bool soundDevice : {true, false}) {
        setenv("SDL_AUDIODRIVER", soundDevice ? "dummy" : "no-such-driver", 1);
        TempDir dir;
        Options options;
        options.directory = dir.path();
        SdlMachine pc(options);
        Machine& m = pc.machine();
        m.video.setMode(VideoMode::Ega16Colour);
        EXPECT_EQ(pc.message(), std::nullopt);
        pushKey(SDLK_F12);
        m.keyboard.poll();
        EXPECT_EQ(pc.message(), "Screenshot saved");
        pushKey(SDLK_m, KMOD_LCTRL);
        m.keyboard.poll();
        EXPECT_EQ(pc.message(), soundDevice ? "Sound muted" : "Sound muted (no sound device)");
        pushKey(SDLK_m, KMOD_LCTRL);
        m.keyboard.poll();
        m.speaker.beep();
        EXPECT_EQ(pc.message(), soundDevice ? "Sound on" : "No sound device: the game is silent");
        reportLine("fdm.par: cannot save: No space left on device");
        EXPECT_EQ(pc.message(), "fdm.par: cannot save: No space left on device");
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "");
    EXPECT_EQ(pc.title(), "Flipdom - Screenshot saved");
    pushKey(SDLK_m, KMOD_LCTRL); // Ctrl+M would be Enter on a PC
    pushKey(SDLK_PRINTSCREEN);
    EXPECT_EQ(flipdom::test::bytesOf(keyboard.poll()), "");
    EXPECT_TRUE(pc.muted());
    EXPECT_EQ(pc.title(), "Flipdom - muted - Screenshot saved");
    int files = 0;
    for ([[maybe_unused]] const auto& f :
         std::filesystem::directory_iterator(dir.path() / "screenshots"))
        ++files;
    EXPECT_EQ(files, 4);
}

// The port's notices (a file not saved) go to standard error and into the title.
TEST_F(WindowTest, APortNoticeShowsInTheTitle) {
    SdlMachine pc(Options{});
    testing::internal::CaptureStderr();
    pc.machine().notices.tell("fdm.par not saved in /games: Permission denied");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "flipdom: fdm.par not saved in /games: Permission denied\n");
    EXPECT_EQ(pc.title(), "Flipdom - fdm.par not saved in /games: Permission denied");
}

// What the player changes in the window is remembered; an option is for its own run.
TEST_F(WindowTest, SettingsAreWrittenAtTheCloseAndRestoredAtTheStart) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "flipdom" / "flipdom.conf";
    {
        SdlMachine pc(Options{}, {file, {}});
        EXPECT_EQ(pc.settingsNow().geometry, (ScreenRect{32, 24, 960, 720}));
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

// The picture as each scaling mode draws it into an output of the given size, on SDL's
// software renderer (which needs no display), read back: the 0xRRGGBB output pixels.
struct Drawn {
    int width, height;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

Drawn drawnPicture(Scaling scaling, PictureSize output, const std::vector<uint32_t>& picture,
                   PictureSize size) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Drawn drawn{output.width, output.height, {}};
    {
        SdlPicture shown(nullptr, renderer, scaling);
        shown.draw(picture, size);
        SDL_RenderPresent(renderer);
        SDL_LockSurface(surface);
        for (int y = 0; y < output.height; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch);
            drawn.pixels.insert(drawn.pixels.end(), row, row + output.width);
        }
        SDL_UnlockSurface(surface);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    for (uint32_t& pixel : drawn.pixels) pixel &= 0xFFFFFFu;
    return drawn;
}

// The bounding box of the pixels that are not black.
ScreenRect litBox(const Drawn& drawn) {
    int left = drawn.width, top = drawn.height, right = -1, bottom = -1;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (drawn.at(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The overlay over a white picture in a 1024x768 output: the message at the bottom left, in the
// border below the 640x350 picture's pixel box, the button over its place; the rest of the
// picture untouched.
TEST(SdlPicture, TheOverlayDrawsOverTheBorderAndThePlacesItIsGiven) {
    const PictureSize page{640, 350}, output{1024, 768};
    const std::vector<uint32_t> white(std::size_t{640} * 350, 0xFFFFFFu);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ScreenRect box{};
    {
        SdlPicture shown(nullptr, renderer, Scaling::Pixel);
        shown.draw(white, page);
        box = shown.box();
        const KeyChoice yes = typedChoice("Y", "Y", KeyChoice::Role::Yes, textCells(25, 1, 3, 14));
        drawOverlay(renderer, {"Screenshot saved", {yes}, std::nullopt}, page, box);
        SDL_RenderPresent(renderer);
    }
    SDL_LockSurface(surface);
    auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) *
                                                     surface->pitch)[x] &
               0xFFFFFFu;
    };
    EXPECT_EQ(box, (ScreenRect{45, 34, 933, 700}));
    EXPECT_EQ(at(6, 760), 0x303030u) << "the message's box, in the border below the picture";
    EXPECT_EQ(at(500, 760), 0u) << "the border beside the message";
    EXPECT_EQ(at(45, 706), 0xAAAAAAu) << "the button's edge at its place's corner";
    EXPECT_EQ(at(47, 708), 0x0000AAu) << "the button's box";
    EXPECT_EQ(at(45, 705), 0xFFFFFFu) << "the picture above the button";
    EXPECT_EQ(at(500, 400), 0xFFFFFFu) << "the picture elsewhere";
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Every mode shows the 640x350 and 640x200 screens at 4:3, at three sizes of the window; in
// the pixel mode each emulated row also takes the same whole number of window rows.
TEST(SdlPicture, EveryModeShowsTheScreenAtFourToThree) {
    for (const PictureSize size : {PictureSize{640, 350}, PictureSize{640, 200}}) {
        std::vector<uint32_t> white(static_cast<std::size_t>(size.width * size.height), 0xFFFFFFu);
        // Alternate rows white and blue: the rows' heights show in a column.
        std::vector<uint32_t> stripes = white;
        for (int y = 1; y < size.height; y += 2)
            std::fill_n(stripes.begin() + static_cast<std::ptrdiff_t>(y) * size.width, size.width,
                        0x0000FFu);
        for (const PictureSize output :
             {PictureSize{1024, 768}, PictureSize{1280, 720}, PictureSize{1000, 1000}}) {
            for (const Scaling scaling : {Scaling::Sharp, Scaling::Pixel, Scaling::Nearest}) {
                const char* const mode = scaling == Scaling::Sharp   ? "sharp"
                                         : scaling == Scaling::Pixel ? "pixel"
                                                                     : "nearest";
                const std::string what = std::to_string(size.height) + " rows in " +
                                         std::to_string(output.width) + "x" +
                                         std::to_string(output.height) + " " + mode;
                const ScreenRect box = litBox(drawnPicture(scaling, output, white, size));
                const double aspect = double(box.width) / box.height;
                EXPECT_NEAR(aspect, 4.0 / 3.0, 0.005) << what;
                // The figures, for the docs and for a look at a change.
                std::printf(
                    "%3d rows in %4dx%-4d %-7s: picture %4dx%-4d at (%3d,%3d), aspect %.4f\n",
                    size.height, output.width, output.height, mode, box.width, box.height, box.x,
                    box.y, aspect);
                if (scaling != Scaling::Pixel) continue;
                const Drawn rows = drawnPicture(scaling, output, stripes, size);
                std::vector<int> runs{1};
                const int x = box.x + box.width / 2;
                for (int y = box.y + 1; y < box.y + box.height; ++y)
                    if (rows.at(x, y) == rows.at(x, y - 1))
                        ++runs.back();
                    else
                        runs.push_back(1);
                EXPECT_EQ(static_cast<int>(runs.size()), size.height) << what;
                EXPECT_EQ(*std::min_element(runs.begin(), runs.end()),
                          *std::max_element(runs.begin(), runs.end()))
                    << what;
            }
        }
    }
}

} // namespace
