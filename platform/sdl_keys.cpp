// The PC keyboard's codes: ordinary keys give a character, the others 0 and a scan code.

#include "platform/sdl_keys.h"

#include "platform/cp437.h"

namespace platform {

namespace {

// Builds a two-byte key, NUL then the scan code. The NUL needs the count constructor, because a
// plain "\0" literal would convert to an empty string. The length of two is what lets
// Text::inputLine skip these keys.
Key extended(int scan) {
    return {std::string(1, '\0') + static_cast<char>(scan)};
}

// Scan codes of the keys that exist only as extended keys, with the keypad's equivalents
// when Num Lock is off.
std::optional<int> extendedScan(SDL_Keycode sym, bool numLock) {
    switch (sym) {
    case SDLK_UP: return 72;
    case SDLK_DOWN: return 80;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_HOME: return 71;
    case SDLK_END: return 79;
    case SDLK_PAGEUP: return 73;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: break;
    }
    // With Num Lock on, the keypad digits are left to text input; a scan code here as well would
    // deliver one press twice.
    if (numLock) return std::nullopt;
    switch (sym) {
    case SDLK_KP_8: return 72;
    case SDLK_KP_2: return 80;
    case SDLK_KP_4: return 75;
    case SDLK_KP_6: return 77;
    case SDLK_KP_7: return 71;
    case SDLK_KP_1: return 79;
    case SDLK_KP_9: return 73;
    case SDLK_KP_3: return 81;
    case SDLK_KP_0: return 82;
    case SDLK_KP_PERIOD: return 83;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Key> pcKey(const SDL_Keysym& key) {
    const bool shift = key.mod & KMOD_SHIFT, ctrl = key.mod & KMOD_CTRL, alt = key.mod & KMOD_ALT;
    switch (key.sym) {
    case SDLK_ESCAPE: return Key{"\x1b", !shift};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key{"\r"};
    case SDLK_BACKSPACE: return Key{"\b"};
    case SDLK_TAB: return shift ? extended(15) : Key{"\t"};
    default: break;
    }
    // Relies on SDL numbering F1 to F10 consecutively. Alt wins over Ctrl, and Ctrl over Shift:
    // Shift+F3 has n = 2 and gives 84 + 2 = 86.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        const int n = key.sym - SDLK_F1;
        return extended((alt ? 104 : ctrl ? 94 : shift ? 84 : 59) + n);
    }
    if (const std::optional<int> scan = extendedScan(key.sym, key.mod & KMOD_NUM))
        return extended(*scan);
    // Ctrl with a letter gives codes 1 to 26, so Ctrl+H is 8, the same as Backspace, and Ctrl+M is
    // 13, the same as Enter.
    if (ctrl && !alt && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return Key{std::string(1, static_cast<char>(key.sym - SDLK_a + 1))};
    return std::nullopt;
}

std::vector<Key> textKeys(const char* utf8) {
    std::vector<Key> keys;
    std::string_view text(utf8);
    for (std::size_t at = 0; at < text.size();) {
        // One character is its lead byte plus the continuation bytes (10xxxxxx) after it: C3 A9
        // has length 2. Starting at 1 keeps the loop advancing even on a stray continuation byte.
        std::size_t length = 1;
        while (at + length < text.size() && (text[at + length] & 0xC0) == 0x80) ++length;
        if (const std::optional<std::string> c = utf8ToCp437(text.substr(at, length)))
            keys.push_back({*c});
        at += length;
    }
    return keys;
}

} // namespace platform
