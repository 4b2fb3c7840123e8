// The SDL2 window, its events, the picture and the beep.

#include "platform/sdl_backend.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "platform/letterbox.h"
#include "platform/sdl_keys.h"
#include "platform/window_identity.h"

namespace platform {

namespace {

constexpr int AudioRate = 22050;

// The initial scale when none is asked for: the largest multiple of 640x480 that fits in nine
// tenths of the desktop, at least 1.
int fittingScale(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return 2;
    int scale = 1;
    while (640 * (scale + 1) <= usable.w * 9 / 10 && 480 * (scale + 1) <= usable.h * 9 / 10)
        ++scale;
    return scale;
}

} // namespace

SdlMachine::SdlMachine(const Options& options)
    : pc_(*this, *this, *this, options.adapter, options.directory) {
    openWindow(options);
    openAudio();
}

SdlMachine::~SdlMachine() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlMachine::openWindow(const Options& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a display SDL would fall back to drivers that show nothing; unless one is asked
    // for by name (SDL_VIDEODRIVER), that is no display at all.
    const bool namedDriver = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!namedDriver && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw NoDisplay("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    if (!namedDriver && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    nameWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw NoDisplay(std::string("no display (SDL: ") + SDL_GetError() + ")");
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!namedDriver && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw NoDisplay("no display (SDL found only its " + driver + " driver)");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Flipdom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                               flags);
    if (!window_) throw NoDisplay(SDL_GetError());
    setWindowIcon(window_);
    const int scale = options.scale ? options.scale : fittingScale(window_);
    SDL_SetWindowSize(window_, 640 * scale, 480 * scale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_SetWindowMinimumSize(window_, 320, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) throw NoDisplay(SDL_GetError());
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
}

// A square wave needs no more than a queue of samples; without a sound device the PC is mute.
void SdlMachine::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio_) SDL_PauseAudioDevice(audio_, 0);
}

// About 800 Hz for a quarter second, like the PC speaker's beep; queued, so the game goes on
// at once. A beep while two are still queued is dropped rather than delayed further.
void SdlMachine::beep() {
    std::vector<int16_t> samples(AudioRate / 4);
    const Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    if (!audio_ || SDL_GetQueuedAudioSize(audio_) >= 2 * bytes) return;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i * 800 * 2 / AudioRate) % 2 ? 4000 : -4000;
    SDL_QueueAudio(audio_, samples.data(), bytes);
}

// The host's local time of day, with the fraction of the second.
double SdlMachine::secondsSinceMidnight() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    const std::time_t whole = static_cast<std::time_t>(sinceEpoch.count() / 1000000);
    std::tm local{};
    localtime_r(&whole, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           static_cast<double>(sinceEpoch.count() % 1000000) / 1e6;
}

bool SdlMachine::fullscreen() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlMachine::toggleFullscreen() {
    const bool full = !fullscreen();
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
    repaint_ = true;
}

void SdlMachine::handle(const SDL_Event& event, Keyboard& keyboard) {
    switch (event.type) {
    case SDL_QUIT: throw WindowClosed{};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw WindowClosed{};
        repaint_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: repaint_ = true; break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        if ((key.mod & KMOD_ALT) && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
            if (!event.key.repeat) toggleFullscreen();
        } else if (const std::optional<Key> pc = pcKey(key)) {
            keyboard.press(*pc);
        }
        break;
    }
    case SDL_TEXTINPUT:
        for (const Key& key : textKeys(event.text.text)) keyboard.press(key);
        break;
    default: break;
    }
}

void SdlMachine::pumpEvents(Keyboard& keyboard) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, keyboard);
}

void SdlMachine::present() {
    if (!repaint_ && pc_.video.generation() == presentedGeneration_) return;
    if (!texture_ || textureWidth_ != pc_.video.width() || textureHeight_ != pc_.video.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        textureWidth_ = pc_.video.width();
        textureHeight_ = pc_.video.height();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     textureWidth_, textureHeight_);
        if (!texture_) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    const std::vector<uint32_t> picture = pc_.video.shownPicture();
    SDL_UpdateTexture(texture_, nullptr, picture.data(), textureWidth_ * 4);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const ScreenRect box = letterbox(width, height);
    const SDL_Rect target = {box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    presentedGeneration_ = pc_.video.generation();
    repaint_ = false;
}

// A poll pumps, repaints and naps; an escape check does the first two at most every 15 ms.
void SdlMachine::deliver(Keyboard& keyboard, bool programWaits) {
    const uint64_t now = SDL_GetTicks64();
    if (!programWaits && now - lastPump_ < 15) return;
    lastPump_ = now;
    if (!programWaits) {
        // Repaint first, so that an Escape arriving meanwhile is seen by this very check.
        present();
        pumpEvents(keyboard);
        return;
    }
    pumpEvents(keyboard);
    present();
    if (keyboard.keyWaiting()) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 10)) {
        handle(event, keyboard);
        pumpEvents(keyboard);
        present();
    }
}

} // namespace platform
