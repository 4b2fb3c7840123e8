// The SDL2 window, its events, the picture and the beep.

#include "platform/window/sdl_backend.h"

#include <SDL.h>
#include <signal.h>

#include <chrono>
#include <ctime>
#include <string>

#include "platform/main/run_machine.h"
#include "platform/screenshot_key.h"
#include "platform/window/sdl_overlay.h"
#include "platform/window/window_identity.h"

namespace platform {

namespace {

// A hang-up or a quit from the terminal, passed on as SIGTERM (raise is safe in a handler).
void terminateInstead(int) {
    ::raise(SIGTERM);
}

// SDL turns SIGINT and SIGTERM into its quit event, so that the window closes as by its close
// button (the game kept, the window settings written). A hang-up and a quit from the terminal
// are taken the same way, unless they are ignored (nohup) or handled already.
void quitOnHangUpAndQuit() {
    struct sigaction term {};
    if (::sigaction(SIGTERM, nullptr, &term) != 0 || term.sa_handler == SIG_DFL ||
        term.sa_handler == SIG_IGN)
        return; // SDL handles no SIGTERM: it ends the program, as the others do
    struct sigaction instead {};
    instead.sa_handler = terminateInstead;
    sigemptyset(&instead.sa_mask);
    for (const int signal : {SIGHUP, SIGQUIT}) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL)
            ::sigaction(signal, &instead, nullptr);
    }
}

// How long a notice stays in the title (the port's own notices, longer, are read longer).
constexpr uint64_t TitleNoticeMs = 2000;
constexpr uint64_t PortNoticeMs = 6000;

} // namespace

SdlMachine::SdlMachine(const Options& options, WindowMemory memory)
    : mouse_(options.mouse), requestedScale_(options.scale), memory_(std::move(memory)),
      atStart_(startingSettings(memory_.remembered, options)),
      pc_(*this, *this, *this, options.adapter, options.directory) {
    startVideo();
    openWindow(atStart_);
    sound_ = std::make_unique<SdlSound>(atStart_.mute);
    // The port's notices (a settings file not saved) in the title and on screen.
    pc_.notices.showWith([this](const std::string& line) {
        showTitleNotice(line, PortNoticeMs);
        showMessage(line);
    });
    updateTitle();
    // What the program reports while the window is up shows on screen as well.
    setReportListener([this](const std::string& line) { showMessage(line); });
}

SdlMachine::~SdlMachine() {
    setReportListener({});
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // SDL says only that its X11 driver is not available when the display is not there.
        if (!namedDriver && !SDL_getenv("WAYLAND_DISPLAY"))
            throw NoDisplay(std::string("cannot open display ") + SDL_getenv("DISPLAY"));
        throw NoDisplay(std::string("no display (SDL: ") + SDL_GetError() + ")");
    }
    quitOnHangUpAndQuit();
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!namedDriver && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw NoDisplay("no display (SDL found only its " + driver + " driver)");
    // Gamepads are optional: without the subsystem the game is played by keyboard and mouse.
    // Those plugged in now arrive as events, as do those plugged in later.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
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
    keeper_.emplace(usableArea(start.geometry), requestedScale_, start.geometry);
    const Placement placement = keeper_->first();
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
    if (!start.fullscreen) keeper_->shownWindowed(SDL_GetTicks64());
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
    if (!keeper_->checking() || fullscreen()) return;
    // Before the window manager has framed the window (and without one) there is no frame.
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) !=
        0)
        frame = {};
    ScreenRect inside{};
    SDL_GetWindowPosition(window_, &inside.x, &inside.y);
    SDL_GetWindowSize(window_, &inside.width, &inside.height);
    if (const std::optional<Placement> placement = keeper_->check(frame, inside, SDL_GetTicks64()))
        applyPlacement(*placement);
}

// About 800 Hz for a quarter second, through the sound card unless muted.
void SdlMachine::beep() {
    if (!sound_->hasDevice() && !sound_->muted() && !silenceTold_) {
        showMessage("No sound device: the game is silent");
        silenceTold_ = true;
    }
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
    if (full)
        keeper_->wentFullscreen();
    else
        keeper_->shownWindowed(SDL_GetTicks64());
    SDL_ShowCursor(full && !mouse_ ? SDL_DISABLE : SDL_ENABLE);
    repaint_ = true;
}

void SdlMachine::toggleMute() {
    sound_->setMuted(!sound_->muted());
    const char* const state = sound_->muted() ? "Sound muted" : "Sound on";
    showMessage(sound_->hasDevice() ? state : std::string(state) + " (no sound device)");
    updateTitle();
}

// The title tells how it went; a failure also says why on stderr.
void SdlMachine::saveScreenshots() {
    const SavedScreenshots saved =
        saveScreenshotPair(pc_.video, pc_.disk.directory(), localTimeNow());
    if (saved.error.empty())
        showMessage("Screenshot saved");
    else
        reportLine(saved.error); // on stderr, and on screen through the report listener
    showTitleNotice(saved.error.empty() ? "Screenshot saved" : "Screenshot not saved",
                    TitleNoticeMs);
}

void SdlMachine::showTitleNotice(const std::string& notice, uint64_t milliseconds) {
    titleNotice_ = notice;
    titleNoticeEnds_ = SDL_GetTicks64() + milliseconds;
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

// The game reads a gamepad button as the keys it stands for at the moment; a button that
// stands for several keys (an answer typed in full) waits, as a click does, until no key waits.
void SdlMachine::padButton(int button, Keyboard& keyboard) {
    std::optional<PadButton> pad;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: pad = PadButton::Up; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad = PadButton::Down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad = PadButton::Left; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad = PadButton::Right; break;
    case SDL_CONTROLLER_BUTTON_A: pad = PadButton::A; break;
    case SDL_CONTROLLER_BUTTON_B: pad = PadButton::B; break;
    case SDL_CONTROLLER_BUTTON_X: pad = PadButton::X; break;
    case SDL_CONTROLLER_BUTTON_Y: pad = PadButton::Y; break;
    default: return;
    }
    const std::vector<Key> keys = padFocus_.press(pc_.screenInput.accepts(), *pad);
    if (keys.size() > 1 && keyboard.keyWaiting()) return;
    for (const Key& key : keys) keyboard.press(key);
}

// Gamepads come and go while the game runs.
void SdlMachine::padAdded(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);
    }
}

void SdlMachine::padRemoved(int instance) {
    if (const auto found = pads_.find(instance); found != pads_.end()) {
        SDL_GameControllerClose(found->second);
        pads_.erase(found);
    }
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
    } else if (key.sym == SDLK_F5 || key.sym == SDLK_F9) {
        if (first) quickSaveOrRestore(key.sym == SDLK_F5);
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
        keeper_->moved(windowed_);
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
    case SDL_CONTROLLERDEVICEADDED: padAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: padRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN: padButton(event.cbutton.button, keyboard); break;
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

void SdlMachine::showMessage(const std::string& text) {
    messages_.show(text, SDL_GetTicks64());
}

OverlayContent SdlMachine::overlayNow() const {
    OverlayContent content{messages_.current(SDL_GetTicks64()), {}, std::nullopt};
    const ScreenAccepts& accepts = pc_.screenInput.accepts();
    content.highlighted = padFocus_.highlighted(accepts);
    if (mouse_ || content.highlighted) content.buttons = drawnButtons(accepts);
    return content;
}

void SdlMachine::present() {
    OverlayContent overlay = overlayNow();
    if (!repaint_ && pc_.video.generation() == presentedGeneration_ && overlay == overlay_) return;
    picture_->draw(pc_.video.shownPicture(), {pc_.video.width(), pc_.video.height()});
    drawOverlay(renderer_, overlay, picture_->pageSize(), picture_->box());
    SDL_RenderPresent(renderer_);
    presentedGeneration_ = pc_.video.generation();
    overlay_ = std::move(overlay);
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
