#pragma once
// The PC in an SDL2 window: the shown page scaled to a 4:3 picture, the keyboard from the
// window's key events, the host's time of day, and beeps through the sound card.
//
// The game polls the keyboard in busy loops and calls the escape check every few thousand
// search nodes. A poll pumps the window's events, repaints when the picture changed and, when
// no key waits, sleeps up to 10 ms for the next event, so a game waiting for a key costs
// almost nothing. An escape check pumps and repaints only when 15 ms have passed since the
// last time, so the search runs at full speed and still answers Escape and the close button
// at once.

#include <cstdint>
#include <stdexcept>

#include "platform/command_line.h"
#include "platform/machine.h"
#include "platform/pc_parts.h"
#include "platform/sdl_keys.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

// Thrown from a poll or an escape check when the window was closed: the program ends at once.
// It is not an exception the game knows of, so it passes through to runMachine.
struct WindowClosed {};

// No window can be opened (no display); the message says why.
class NoDisplay : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SdlMachine : private KeySource, private TimeSource, private BeepSink {
  public:
    explicit SdlMachine(const Options& options);
    ~SdlMachine() override;
    SdlMachine(const SdlMachine&) = delete;
    SdlMachine& operator=(const SdlMachine&) = delete;

    Machine& machine() { return pc_.machine; }
    bool fullscreen() const;

  private:
    // The machine is its own key source (the window's events), time source (the host's
    // clock) and speaker (the sound card).
    void deliver(Keyboard& keyboard, bool programWaits) override;
    double secondsSinceMidnight() const override;
    void beep() override;

    // Set-up: the window and renderer (NoDisplay when impossible), and the audio device
    // (none: silent).
    void openWindow(const Options& options);
    void openAudio();
    // One event, and all waiting events: keys into the keyboard, window changes into a
    // repaint, the close button into WindowClosed.
    void handle(const SDL_Event& event, Keyboard& keyboard);
    void pumpEvents(Keyboard& keyboard);
    // Copies the shown page into the window, scaled into its 4:3 box, when it changed.
    void present();
    void toggleFullscreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    uint32_t audio_ = 0;
    uint64_t presentedGeneration_ = 0;
    bool repaint_ = true;
    uint64_t lastPump_ = 0;
    PcKeyMap keys_;

    PcParts pc_;
};

} // namespace platform
