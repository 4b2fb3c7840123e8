#pragma once
// The keyboard as a PC delivers it, and the Escape trap.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "platform/scan_codes.h"

namespace platform {

// Thrown by the Escape trap when it fires: control leaves whatever runs for the exit pages.
struct EscapeTrap {};

// Thrown from a poll or an escape check once the machine is switched off: the window closed
// (its close button, or a signal that ends the program), the browser page closed. The program
// keeps what it must keep and ends at once, without its exit pages.
struct MachineClosed {};

// One key press: what poll() delivers for it, and whether it is the trap's key (Escape, scan
// code 1, with no Shift held).
struct Key {
    KeyCode code;
    bool escape = false;

    static constexpr Key ofCharacter(char c) { return {KeyCode::ofCharacter(c)}; }
    static constexpr Key ofScan(ScanCode scan) { return {KeyCode::ofScan(scan)}; }
    // The Esc key, which springs the Escape trap unless `trap` is false (Shift+Esc).
    static constexpr Key escapeKey(bool trap = true) {
        return {KeyCode::ofCharacter('\x1b'), trap};
    }

    bool operator==(const Key&) const = default;
};

class Keyboard;

// What fills the keyboard: the window's events or the key script. `programWaits` is true when
// the program polls for a key (a window may then sleep briefly), false for the frequent
// escape checks, which must stay cheap.
class KeySource {
  public:
    virtual ~KeySource() = default;
    virtual void deliver(Keyboard& keyboard, bool programWaits) = 0;
};

class Keyboard {
  public:
    explicit Keyboard(KeySource& source);

    // Non-blocking: the next key waiting, nothing when none waits. While the game polls, the
    // window stays responsive and the process sleeps instead of spinning. With the trap
    // enabled, a waiting Escape fires the trap instead of being delivered.
    std::optional<KeyCode> poll();

    // Tested by the game between its steps and by the computer player inside its loops:
    // throws EscapeTrap when Escape (scan code 1, no Shift) was pressed and the trap is enabled.
    void checkEscape();

    // The trap is armed at every game start; once disabled (the failure trap was entered) the
    // game never enables it again, and Escape reaches poll() as character 27. It starts
    // disabled, as on a PC before the program defines it.
    void setEscapeTrapEnabled(bool enabled);
    bool escapeTrapEnabled() const;

    // Called by the key source for each key press. With the trap enabled the trap's key does
    // not enter the key buffer: like the PC's key trap it is taken at the moment of the press
    // and fires at the next poll or escape check. A full buffer (15 keys, as in the BIOS)
    // drops the press.
    void press(const Key& key);
    bool keyWaiting() const;
    // Called with every key press, before it is taken (the input journal keeps them).
    void watchPresses(std::function<void(const Key&)> watcher) { watcher_ = std::move(watcher); }

  private:
    static constexpr std::size_t BufferSize = 15;

    KeySource& source_;
    std::deque<Key> buffer_;
    bool trapEnabled_ = false;
    bool trapPending_ = false;
    std::function<void(const Key&)> watcher_;
};

} // namespace platform
