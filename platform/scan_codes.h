#pragma once
// The scan codes of the PC BIOS for its 84-key keyboard, for the keys that deliver the
// character 0 followed by a scan code (the extended keys) rather than a character of their own;
// and KeyCode, what one key delivers.

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// What the keyboard delivers for one key: a character of code page 437 (any of the 256, the
// character 0 included), or an extended key, which the BIOS gives as 0 followed by its scan code.
class KeyCode {
  public:
    constexpr KeyCode() = default; // the character 0
    static constexpr KeyCode ofCharacter(char c) { return {static_cast<uint8_t>(c), false}; }
    static constexpr KeyCode ofScan(ScanCode scan) { return {static_cast<uint8_t>(scan), true}; }

    constexpr bool extended() const { return extended_; }
    constexpr char character() const {
        assert(!extended_);
        return static_cast<char>(value_);
    }
    constexpr ScanCode scan() const {
        assert(extended_);
        return static_cast<ScanCode>(value_);
    }
    constexpr bool is(char c) const { return !extended_ && value_ == static_cast<uint8_t>(c); }
    constexpr bool is(ScanCode scan) const {
        return extended_ && value_ == static_cast<uint8_t>(scan);
    }

    // The bytes as the BIOS's key buffer holds them: the character, or 0 and the scan code
    // (the input journal keeps keys so); and back, nothing for bytes that are no key.
    std::string bytes() const {
        return extended_ ? std::string{'\0', static_cast<char>(value_)}
                         : std::string(1, static_cast<char>(value_));
    }
    static std::optional<KeyCode> fromBytes(std::string_view bytes) {
        if (bytes.size() == 1) return ofCharacter(bytes[0]);
        if (bytes.size() == 2 && bytes[0] == '\0') return ofScan(static_cast<ScanCode>(bytes[1]));
        return std::nullopt;
    }

    bool operator==(const KeyCode&) const = default;

  private:
    constexpr KeyCode(uint8_t value, bool extended) : value_(value), extended_(extended) {}

    uint8_t value_ = 0;
    bool extended_ = false;
};

} // namespace platform
