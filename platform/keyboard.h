#pragma once
// The keyboard as a PC delivers it, and the Escape trap.

#include <string>

namespace platform {

// Thrown by the Escape trap when it fires: control leaves whatever runs for the exit pages.
struct EscapeTrap {};

class Keyboard {
public:
    // Non-blocking: "" when no key waits, one character for an ordinary key, or "\0" followed by
    // the scan code for an extended key (Up 72, Down 80, Left 75, Right 77, ...). While the game
    // polls, the window stays responsive and the process sleeps instead of spinning.
    // With the trap enabled, a waiting Escape fires the trap instead of being delivered.
    std::string poll();

    // Tested by the game between its steps and by the computer player inside its loops:
    // throws EscapeTrap when Escape (scan code 1, no Shift) was pressed and the trap is enabled.
    void checkEscape();

    // The trap is armed at every game start; once disabled (the failure trap was entered) the
    // game never enables it again, and Escape reaches poll() as character 27.
    void setEscapeTrapEnabled(bool enabled);
    bool escapeTrapEnabled() const;

private:
    // The key queue and the backend that fills it; laid out as the implementation sees fit.
};

} // namespace platform
