#pragma once
// A PC without window or audio, driven by a key script (see headless/key_script.h): what
// `flipdom --headless` runs on, and what tests of the game can build directly.
//
// The script is a queue. poll() hands out its next key; when nothing is left, or the head is
// a wait whose text the screen does not show, the program is waiting for a key that will never
// come and poll() throws ScriptExhausted. Ticks, screenshots, the screenshot key and clicks
// take effect when the program next polls; a click presses the keys it stands for at that
// moment (see screen_input.h), or is passed over when it stands for none. checkEscape() only
// looks: it passes waits whose text is shown, and takes an <Esc> at the head when the Escape
// trap is enabled. The clock is virtual: it starts at the given time and moves only by
// <tick:S> while the program waits for a key and, once a <work:S> was reached, by S at every
// escape check, so a run repeats exactly. Each beep writes the line "beep" on standard error.

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/headless/key_script.h"
#include "platform/machine.h"
#include "platform/pc_parts.h"
#include "platform/run_program.h"

namespace platform {

// Thrown by poll() when the key script has run out while the program waits for a key. It is
// not a PlatformFailure: the game does not catch it, and `flipdom` ends with status 3.
class ScriptExhausted : public ProgramStop {
  public:
    explicit ScriptExhausted(const std::string& what) : ProgramStop(what, 3) {}
};

class HeadlessMachine : private KeySource, private TimeSource, private BeepSink {
  public:
    // A script that cannot be read throws KeyScriptError. startSeconds: the time of day.
    HeadlessMachine(std::string_view keyScript, const std::filesystem::path& gameDirectory,
                    Adapter adapter = Adapter::Ega, double startSeconds = 12 * 3600.0);
    HeadlessMachine(KeyScript script, const std::filesystem::path& gameDirectory,
                    Adapter adapter = Adapter::Ega, double startSeconds = 12 * 3600.0);

    Machine& machine() { return pc_.machine; }
    int beepCount() const { return beeps_; }
    // Script steps not yet reached.
    std::size_t stepsLeft() const { return script_.size() - next_; }

  private:
    // The machine is its own key source (the script), time source (the virtual clock) and
    // speaker (the "beep" lines).
    void deliver(Keyboard& keyboard, bool programWaits) override;
    double secondsSinceMidnight() const override;
    void beep() override;

    // Whether some row of the text grid shows the text.
    bool shown(const std::string& text) const;
    // <F12>: the two screenshot files; a failure ends the run like a failed <shot>.
    void pressScreenshotKey();
    // Moves the virtual clock on, round midnight when it gets there.
    void advance(double seconds);

    KeyScript script_;
    std::size_t next_ = 0;
    double seconds_;
    double workSeconds_ = 0; // what an escape check costs

    int beeps_ = 0;

    PcParts pc_;
};

} // namespace platform
