// The SDL2 window, its events, the picture and the beep.

#include "platform/window/sdl_backend.h"

#include <SDL.h>
#include <signal.h>

#include <chrono>
#include <ctime>
#include <string>

#include "platform/main/run_machine.h"
#include "platform/screenshot_key.h"
#include "platform/window/window_identity.h"

namespace platform {

namespace {

// SDL turns SIGINT and SIGTERM into its quit event, so that the window closes as by its close
// button (the game kept, the window settings written). A hang-up and a quit from the terminal
// are taken the same way: SDL's own handler is given to them too, unless they are ignored
// (nohup) or handled already.
void quitOnHangUpAndQuit() {
    struct sigaction sdlHandler {};
    if (::sigaction(SIGTERM, nullptr, &sdlHandler) != 0 || sdlHandler.sa_handler == SIG_DFL ||
        sdlHandler.sa_handler == SIG_IGN)
        return;
    for (const int signal : {SIGHUP, SIGQUIT}) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL)
            ::sigaction(signal, &sdlHandler, nullptr);
    }
}

// How long a notice stays in the title, and how long the window manager's frame is waited for.
constexpr uint64_t TitleNoticeMs = 2000;
constexpr uint64_t FrameWaitMs = 1000;

} // namespace

SdlMachine::SdlMachine(const Options& options, WindowMemory memory)
    : mouse_(options.mouse), requestedScale_(options.scale), memory_(std::move(memory)),
      atStart_(startingSettings(memory_.remembered, options)), rememberedPlace_(atStart_.geometry),
      pc_(*this, *this, *this, options.adapter, options.directory) {
    startVideo();
    openWindow(atStart_);
    sound_ = std::make_unique<SdlSound>(atStart_.mute);
    updateTitle();
}

SdlMachine::~SdlMachine() {
    if (window_) rememberSettings();
    sound_.reset();
    picture_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlMachine::startVideo() {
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
    quitOnHangUpAndQuit();
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!namedDriver && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw NoDisplay("no display (SDL found only its " + driver + " driver)");
}

ScreenRect SdlMachine::usableArea(const std::optional<ScreenRect>& remembered) const {
    int display = 0;
    if (remembered) {
        const SDL_Point centre{remembered->x + remembered->width / 2,
                               remembered->y + remembered->height / 2};
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds))
                display = i;
        }
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {0, 0, 1280, 960};
    return {usable.x, usable.y, usable.w, usable.h};
}

void SdlMachine::openWindow(const WindowSettings& start) {
    usable_ = usableArea(start.geometry);
    const Placement placement = placeWindow(usable_, {}, requestedScale_, start.geometry);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (start.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const ScreenRect& g = placement.geometry;
    window_ = SDL_CreateWindow("Flipdom", g.x, g.y, g.width, g.height, flags);
    if (!window_) throw NoDisplay(SDL_GetError());
    setWindowIcon(window_);
    applyPlacement(placement);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) throw NoDisplay(SDL_GetError());
    picture_ = std::make_unique<SdlPicture>(window_, renderer_, start.scaling);
    // In full screen the mouse pointer shows only while the mouse plays.
    if (start.fullscreen && !mouse_) SDL_ShowCursor(SDL_DISABLE);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    frameWaitEnds_ = start.fullscreen ? 0 : SDL_GetTicks64() + FrameWaitMs;
}

// The place and size are the program's own choice, not the player's: they count as the start.
void SdlMachine::applyPlacement(const Placement& placement) {
    const ScreenRect& g = placement.geometry;
    SDL_SetWindowMinimumSize(window_, placement.minimum.width, placement.minimum.height);
    SDL_SetWindowSize(window_, g.width, g.height);
    SDL_SetWindowPosition(window_, g.x, g.y);
    windowed_ = g;
    atStart_.geometry = g;
    if (!placement.notice.empty() && !noticeGiven_) {
        reportLine(placement.notice);
        noticeGiven_ = true;
    }
}

void SdlMachine::placeAgainWithFrame() {
    if (frameWaitEnds_ == 0) return;
    if (fullscreen() || SDL_GetTicks64() > frameWaitEnds_) {
        frameWaitEnds_ = 0;
        return;
    }
    // Before the window manager has framed the window (and without one) there is no frame.
    WindowFrame frame;
    const bool framed = SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom,
                                                 &frame.right) == 0 &&
                        (frame.top | frame.left | frame.bottom | frame.right) != 0;
    if (!framed) return;
    frameWaitEnds_ = 0;
    const Placement placement = placeWindow(usable_, frame, requestedScale_, rememberedPlace_);
    if (placement.geometry != windowed_) applyPlacement(placement);
}

// About 800 Hz for a quarter second, through the sound card unless muted.
void SdlMachine::beep() {
    sound_->beep();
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

WindowSettings SdlMachine::settingsNow() const {
    WindowSettings now = atStart_;
    now.fullscreen = fullscreen();
    now.mute = muted();
    now.geometry = windowed_;
    if (!now.fullscreen) {
        ScreenRect& g = *now.geometry;
        SDL_GetWindowPosition(window_, &g.x, &g.y);
        SDL_GetWindowSize(window_, &g.width, &g.height);
    }
    return now;
}

void SdlMachine::rememberSettings() const {
    if (memory_.file.empty()) return;
    const WindowSettings kept = settingsToRemember(memory_.remembered, atStart_, settingsNow());
    if (const std::string error = writeWindowSettings(memory_.file, kept); !error.empty())
        reportLine(error);
}

std::string SdlMachine::title() const {
    std::string title = "Flipdom";
    if (muted()) title += " - muted";
    if (!titleNotice_.empty()) title += " - " + titleNotice_;
    return title;
}

void SdlMachine::updateTitle() {
    SDL_SetWindowTitle(window_, title().c_str());
}

void SdlMachine::toggleFullscreen() {
    const bool full = !fullscreen();
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(full && !mouse_ ? SDL_DISABLE : SDL_ENABLE);
    repaint_ = true;
}

void SdlMachine::toggleMute() {
    sound_->setMuted(!sound_->muted());
    updateTitle();
}

// The title tells how it went; a failure also says why on stderr.
void SdlMachine::saveScreenshots() {
    const SavedScreenshots saved =
        saveScreenshotPair(pc_.video, pc_.disk.directory(), localTimeNow());
    titleNotice_ = saved.error.empty() ? "Screenshot saved" : "Screenshot not saved";
    if (!saved.error.empty()) reportLine(saved.error);
    titleNoticeEnds_ = SDL_GetTicks64() + TitleNoticeMs;
    updateTitle();
}

// Keys still waiting were worked out for a moment that may have passed by the time the game
// reads them: a click meanwhile does nothing, as it would on a screen that is busy.
void SdlMachine::click(int x, int y, Keyboard& keyboard) {
    if (keyboard.keyWaiting()) return;
    const std::optional<PixelPoint> pixel = picture_->pixelAt(x, y);
    if (!pixel) return;
    for (const Key& key : clickKeys(pc_.screenInput.accepts(), pixel->x, pixel->y))
        keyboard.press(key);
}

void SdlMachine::handleKey(const SDL_Event& event, Keyboard& keyboard) {
    const SDL_Keysym& key = event.key.keysym;
    const bool alt = key.mod & KMOD_ALT, ctrl = key.mod & KMOD_CTRL;
    const bool first = !event.key.repeat;
    if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
        if (first) toggleFullscreen();
    } else if (key.sym == SDLK_F12 || key.sym == SDLK_PRINTSCREEN) {
        if (first) saveScreenshots();
    } else if (ctrl && !alt && key.sym == SDLK_m) {
        if (first) toggleMute();
    } else if (const std::optional<Key> pc = keys_.keyDown(key)) {
        keyboard.press(*pc);
    }
}

// Out of full screen every move and resize is noted, so that the place and size out of full
// screen are known when the window closes in full screen.
void SdlMachine::handleWindowEvent(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw WindowClosed{};
    if ((event.window.event == SDL_WINDOWEVENT_MOVED ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
        !fullscreen()) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
    repaint_ = true;
}

void SdlMachine::handle(const SDL_Event& event, Keyboard& keyboard) {
    switch (event.type) {
    case SDL_QUIT: throw WindowClosed{};
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: repaint_ = true; break;
    case SDL_KEYDOWN: handleKey(event, keyboard); break;
    case SDL_TEXTINPUT:
        for (const Key& key : keys_.text(event.text.text)) keyboard.press(key);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (mouse_ && event.button.button == SDL_BUTTON_LEFT)
            click(event.button.x, event.button.y, keyboard);
        break;
    default: break;
    }
}

void SdlMachine::pumpEvents(Keyboard& keyboard) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, keyboard);
    placeAgainWithFrame();
    if (titleNoticeEnds_ != 0 && SDL_GetTicks64() >= titleNoticeEnds_) {
        titleNotice_.clear();
        titleNoticeEnds_ = 0;
        updateTitle();
    }
}

void SdlMachine::present() {
    if (!repaint_ && pc_.video.generation() == presentedGeneration_) return;
    picture_->draw(pc_.video.shownPicture(), {pc_.video.width(), pc_.video.height()});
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
