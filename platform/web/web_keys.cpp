// The PC keyboard's codes from the names the browser gives its keys.

#include "platform/web/web_keys.h"

#include <array>
#include <utility>

#include "platform/cp437.h"
#include "platform/scan_codes.h"

namespace platform {

namespace {

// Scan codes of the keys that exist only as extended keys. The keypad's keys come named after
// what they do (with Num Lock off, the keypad's 8 is "ArrowUp"), so they need no list of their own.
std::optional<ScanCode> extendedScan(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ScanCode>, 10> scans{{
        {"ArrowUp", ScanCode::Up},
        {"ArrowDown", ScanCode::Down},
        {"ArrowLeft", ScanCode::Left},
        {"ArrowRight", ScanCode::Right},
        {"Home", ScanCode::Home},
        {"End", ScanCode::End},
        {"PageUp", ScanCode::PageUp},
        {"PageDown", ScanCode::PageDown},
        {"Insert", ScanCode::Insert},
        {"Delete", ScanCode::Delete},
    }};
    for (const auto& [key, scan] : scans)
        if (key == name) return scan;
    return std::nullopt;
}

// F1..F10 as 1..10, else 0.
int functionKeyNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 10 && name[1] != '0' ? n : 0;
}

// Whether the name is one character (a printable key) rather than a key's name.
bool oneCharacter(std::string_view name) {
    if (name.empty()) return false;
    std::size_t length = 1;
    while (length < name.size() && (name[length] & 0xC0) == 0x80) ++length;
    return length == name.size();
}

} // namespace

std::optional<Key> webKey(std::string_view name, KeyModifiers modifiers) {
    if (modifiers.meta) return std::nullopt;
    if (name == "Escape") return Key::escapeKey(!modifiers.shift);
    if (name == "Enter") return Key::ofCharacter('\r');
    if (name == "Backspace") return Key::ofCharacter('\b');
    if (name == "Tab")
        return modifiers.shift ? Key::ofScan(ScanCode::ShiftTab) : Key::ofCharacter('\t');
    if (const int n = functionKeyNumber(name))
        return Key::ofScan(scanAfter(modifiers.alt     ? ScanCode::AltF1
                                     : modifiers.ctrl  ? ScanCode::CtrlF1
                                     : modifiers.shift ? ScanCode::ShiftF1
                                                       : ScanCode::F1,
                                     n - 1));
    if (const std::optional<ScanCode> scan = extendedScan(name)) return Key::ofScan(*scan);
    if (!oneCharacter(name)) return std::nullopt;
    const char c = name[0];
    if (modifiers.ctrl && !modifiers.alt) {
        if (c >= 'a' && c <= 'z') return Key::ofCharacter(static_cast<char>(c - 'a' + 1));
        if (c >= 'A' && c <= 'Z') return Key::ofCharacter(static_cast<char>(c - 'A' + 1));
        return std::nullopt;
    }
    // Alt with a letter is a browser's menu key; Ctrl and Alt together are AltGr on some
    // desktops, which types a character like any other key.
    if (modifiers.alt && !modifiers.ctrl) return std::nullopt;
    // One character names one character of code page 437, or none.
    if (const std::optional<std::string> cp437 = utf8ToCp437(name); cp437 && cp437->size() == 1)
        return Key::ofCharacter((*cp437)[0]);
    return std::nullopt;
}

} // namespace platform
