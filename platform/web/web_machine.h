#pragma once
// The PC in a browser page: the shown page drawn into the page's canvas, the keyboard from the
// page's key events, the mouse from its clicks on the canvas (as the keys a click stands for,
// the window's way), the browser's time of day, the beep through Web Audio, and the game
// directory kept in the browser's IndexedDB store (web/store.js). The page's side of it is
// web_pc_library.js.
//
// The game is a program of blocking loops: its key waits poll the keyboard until a key comes,
// and the computer player calls the escape check every few thousand nodes. A browser page may
// not block: nothing is drawn and no key event arrives while a script runs. The program is
// compiled with Asyncify, which lets a poll save the program's stack, return to the browser
// and later resume where it stopped. A key wait that finds no key draws the picture and sleeps
// until the next key or click, or 50 ms (the clocks go on ticking; 250 ms once the screen
// has stood still for a second); an escape check draws and
// gives the browser one turn when 15 ms have passed since the last, so the search runs at
// nearly full speed, the tab stays responsive and Escape leaves the thinking at once.
//
// Asyncify rather than the program in a Web Worker with an OffscreenCanvas: a worker that
// never returns to its event loop sees no message from the page, so the keys could reach it
// only through a SharedArrayBuffer, which browsers grant only to pages served with
// cross-origin isolation headers. With Asyncify the build stays a plain static site that any
// web server can host; its price is a larger and somewhat slower program (the computer
// player's benchmark takes about a fifth longer with it).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/pc_parts.h"
#include "platform/run_program.h"
#include "platform/screen_input.h"

namespace platform {

class WebMachine : private KeySource, private TimeSource, private BeepSink {
  public:
    WebMachine(Adapter adapter, const std::filesystem::path& gameDirectory);

    Machine& machine() { return pc_.machine; }

    // Draws the last picture and stores what the program left in the game directory.
    void finish();

  private:
    // The machine is its own key source (the page's key events), time source (the browser's
    // clock) and speaker (Web Audio).
    void deliver(Keyboard& keyboard, bool programWaits) override;
    double secondsSinceMidnight() const override;
    void beep() override;

    // The keys and clicks the page has queued since the last call, in their order, into the
    // keyboard.
    void takeInput(Keyboard& keyboard);
    // A left click on pixel (x, y) of the emulated screen: the keys it stands for at this
    // moment, unless keys still wait.
    void click(int x, int y, Keyboard& keyboard);
    // A button of the page's key bar: the keys of that answer, if the screen still takes it.
    void choose(std::size_t index, const std::string& label, Keyboard& keyboard);
    // Tells the page's key bar the keys the screen takes, when they changed.
    void offerKeys();
    // Hands the shown page and the text grid to the page when they changed.
    void present();

    std::vector<uint8_t> rgba_;
    uint64_t presentedGeneration_ = 0;
    bool presented_ = false;
    double lastTurn_ = 0;
    double lastChange_ = 0;     // when the picture last changed
    std::string offeredLabels_; // what the key bar shows
    bool offered_ = false;

    PcParts pc_;
};

// The page's program: prepares the game directory (/flipdom in memory, loaded from the
// browser's store and filled from the shipped files on the first visit), runs `program` on the
// machine and tells the page how it ended. `arguments` may ask for the CGA adapter ("--adapter"
// "cga"). Returns the exit status: 0 the program returned, 1 a failure escaped it.
int runWebMachine(const std::vector<std::string>& arguments, const Program& program);

} // namespace platform
