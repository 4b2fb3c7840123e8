#pragma once
// The scan codes of the PC BIOS for its 84-key keyboard, for the keys that deliver the
// character 0 followed by a scan code (the extended keys) rather than a character of their own.

#include <cstdint>
#include <string>

namespace platform {

enum class ScanCode : std::uint8_t {
    Escape = 1,  // the Escape trap's key
    CtrlTwo = 3, // Ctrl with the top row's 2: the character 0 (NUL), which has no code of its own
    Enter = 28,  // the keypad's Enter, as a key script or the keypad may give it
    ShiftTab = 15,
    F1 = 59, // F1 to F10 follow in order
    Home = 71,
    Up = 72,
    PageUp = 73,
    Left = 75,
    Right = 77,
    End = 79,
    Down = 80,
    PageDown = 81,
    Insert = 82,
    Delete = 83,
    ShiftF1 = 84, // Shift, Ctrl and Alt with F1 to F10 follow in order too
    CtrlF1 = 94,
    AltF1 = 104,
    CtrlLeft = 115,
    CtrlRight = 116,
    CtrlEnd = 117,
    CtrlPageDown = 118,
    CtrlHome = 119,
    Alt1 = 120, // Alt with the top row's 1 to 9 follow in order, then 0, minus and equals
    Alt0 = 129,
    AltMinus = 130,
    AltEquals = 131,
    CtrlPageUp = 132,
};

// The scan code `steps` places after `first`, for the keys that come in runs (F1 to F10).
constexpr ScanCode scanAfter(ScanCode first, int steps) {
    return static_cast<ScanCode>(static_cast<int>(first) + steps);
}

// What the keyboard delivers for an extended key: 0, then the scan code.
inline std::string extendedCode(ScanCode scan) {
    return {'\0', static_cast<char>(scan)};
}

} // namespace platform
