#pragma once
// The PC in an SDL2 window: the shown page scaled to a 4:3 picture, the keyboard (and the
// mouse and gamepads, as the keys a click or a button stands for) from the window's events, the
// host's time of day, and beeps through the sound card.
//
// The game polls the keyboard in busy loops and calls the escape check every few thousand
// search nodes. A poll pumps the window's events, repaints when the picture changed and, when
// no key waits, sleeps up to 10 ms for the next event, so a game waiting for a key costs
// almost nothing. An escape check pumps and repaints only when 15 ms have passed since the
// last time, so the search runs at full speed and still answers Escape and the close button
// at once.
//
// Keys of the window itself never reach the game: Alt+Enter (full screen), F12 and PrintScreen
// (screenshot), Ctrl+M (mute), F5 and F9 (quick save and restore, see quick_save.cpp). The window's
// size, place, full screen, scaling and mute are remembered across runs (window_settings.h) when a
// settings file is given.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/machine.h"
#include "platform/options.h"
#include "platform/pc_parts.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/sdl_overlay.h"
#include "platform/window/sdl_picture.h"
#include "platform/window/sdl_sound.h"
#include "platform/window/window_keeper.h"
#include "platform/window/window_settings.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_Keysym;

namespace platform {

// Thrown from a poll or an escape check when the window was closed: the program ends at once.
using WindowClosed = MachineClosed;

// No window can be opened (no display); the message says why.
class NoDisplay : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the window's settings are remembered, and what was remembered there.
struct WindowMemory {
    std::filesystem::path file; // empty: nothing is remembered, nothing written
    WindowSettings remembered;
};

class SdlMachine : private KeySource, private TimeSource, private BeepSink {
  public:
    explicit SdlMachine(const Options& options, WindowMemory memory = {});
    // Writes the window's settings to the memory's file, when there is one.
    ~SdlMachine() override;
    SdlMachine(const SdlMachine&) = delete;
    SdlMachine& operator=(const SdlMachine&) = delete;

    Machine& machine() { return pc_.machine; }
    bool fullscreen() const;
    bool muted() const { return sound_->muted(); }
    std::string title() const;
    // The message the window shows over its picture now, if any.
    std::optional<std::string> message() const { return overlayNow().message; }
    // The settings as the window has them now (its place and size out of full screen).
    WindowSettings settingsNow() const;

  private:
    // The machine is its own key source (the window's events), time source (the host's
    // clock) and speaker (the sound card).
    void deliver(Keyboard& keyboard, bool programWaits) override;
    double secondsSinceMidnight() const override;
    void beep() override;

    // Set-up: the video system (NoDisplay when impossible), then the window, placed on its
    // display, and its renderer.
    void startVideo();
    void openWindow(const WindowSettings& start);
    // The usable area of the display the window opens on: the one holding the remembered
    // place, else the first.
    ScreenRect usableArea(const std::optional<ScreenRect>& remembered) const;
    void applyPlacement(const Placement& placement);
    // Once the window manager has framed the window (after it opened, and after full screen),
    // its place is checked with the frame and corrected (window_keeper.h).
    void placeAgainWithFrame();

    // One event, and all waiting events: keys into the keyboard, clicks into the keys they
    // stand for, window changes into a repaint, the close button into WindowClosed.
    void handle(const SDL_Event& event, Keyboard& keyboard);
    void handleKey(const SDL_Event& event, Keyboard& keyboard);
    void handleWindowEvent(const SDL_Event& event);
    void click(int x, int y, Keyboard& keyboard);
    void padButton(int button, Keyboard& keyboard);
    void padAdded(int deviceIndex);
    void padRemoved(int instance);
    void pumpEvents(Keyboard& keyboard);
    // Copies the shown page into the window, with the overlay over it, when either changed.
    void present();
    // A message on screen for two seconds (the overlay), also in full screen.
    void showMessage(const std::string& text);
    OverlayContent overlayNow() const;
    void toggleFullscreen();
    void toggleMute();
    void saveScreenshots();
    // F5 keeps the game as the quick save; F9 starts it again from there (RestoreQuickSave).
    void quickSaveOrRestore(bool save);
    // "Flipdom", with "muted" while it is, and a notice for a while after one is given
    // ("Screenshot saved" for two seconds, the port's notices for six).
    void updateTitle();
    void showTitleNotice(const std::string& notice, uint64_t milliseconds);
    void rememberSettings() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPicture> picture_;
    std::unique_ptr<SdlSound> sound_;
    uint64_t presentedGeneration_ = 0;
    bool repaint_ = true;
    uint64_t lastPump_ = 0;
    PcKeyMap keys_;
    std::map<int, SDL_GameController*> pads_; // by joystick instance
    PadFocus padFocus_;
    HostMessages messages_;
    OverlayContent overlay_; // as last drawn
    bool silenceTold_ = false;

    bool mouse_;
    int requestedScale_;
    WindowMemory memory_;
    WindowSettings atStart_;
    std::optional<WindowKeeper> keeper_;
    ScreenRect windowed_{}; // the window's inside out of full screen, as last seen
    bool noticeGiven_ = false;
    std::string titleNotice_;
    uint64_t titleNoticeEnds_ = 0;

    PcParts pc_;
};

} // namespace platform
