// The PC keyboard's codes: ordinary keys give a character, the others 0 and a scan code. The
// codes are those of the PC's BIOS for its 84-key keyboard: a chord that exists only on later
// keyboards (Ctrl+Up, Alt+Left, Ctrl+Tab, ...) gives nothing.

#include "platform/window/sdl_keys.h"

#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/scan_codes.h"

namespace platform {

namespace {

// What the key event alone says about a press. An own press gets its key (or none) from the
// event, and the text it types is dropped; any other press is its text.
struct Press {
    bool own = true;
    std::optional<Key> key;
};

Press gives(Key key) {
    return {true, key};
}

Press givesNothing() {
    return {true, std::nullopt};
}

Press types() {
    return {false, std::nullopt};
}

Key character(int c) {
    return Key::ofCharacter(static_cast<char>(c));
}

struct Modifiers {
    bool shift, ctrl, alt, numLock;
};

// The grey cursor keys: the scan code each gives, and the one it gives with Ctrl, if any.
struct CursorKey {
    SDL_Keycode sym;
    ScanCode scan;
    std::optional<ScanCode> ctrlScan;
};

constexpr CursorKey CursorKeys[] = {
    {SDLK_UP, ScanCode::Up, {}},
    {SDLK_DOWN, ScanCode::Down, {}},
    {SDLK_LEFT, ScanCode::Left, ScanCode::CtrlLeft},
    {SDLK_RIGHT, ScanCode::Right, ScanCode::CtrlRight},
    {SDLK_HOME, ScanCode::Home, ScanCode::CtrlHome},
    {SDLK_END, ScanCode::End, ScanCode::CtrlEnd},
    {SDLK_PAGEUP, ScanCode::PageUp, ScanCode::CtrlPageUp},
    {SDLK_PAGEDOWN, ScanCode::PageDown, ScanCode::CtrlPageDown},
    {SDLK_INSERT, ScanCode::Insert, {}},
    {SDLK_DELETE, ScanCode::Delete, {}},
};

// The keypad: the character each key types with Num Lock on, and the cursor key it is with Num
// Lock off (none for the 5).
struct KeypadKey {
    SDL_Keycode sym;
    char character;
    SDL_Keycode cursor;
};

constexpr KeypadKey KeypadKeys[] = {
    {SDLK_KP_0, '0', SDLK_INSERT},      {SDLK_KP_1, '1', SDLK_END},
    {SDLK_KP_2, '2', SDLK_DOWN},        {SDLK_KP_3, '3', SDLK_PAGEDOWN},
    {SDLK_KP_4, '4', SDLK_LEFT},        {SDLK_KP_5, '5', SDLK_UNKNOWN},
    {SDLK_KP_6, '6', SDLK_RIGHT},       {SDLK_KP_7, '7', SDLK_HOME},
    {SDLK_KP_8, '8', SDLK_UP},          {SDLK_KP_9, '9', SDLK_PAGEUP},
    {SDLK_KP_PERIOD, '.', SDLK_DELETE},
};

// The scan codes of the letters a to z, which Alt with a letter gives.
constexpr std::uint8_t LetterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// A cursor key; with Alt it gives nothing.
Press cursorKey(const CursorKey& key, Modifiers m) {
    if (m.alt) return givesNothing();
    if (m.ctrl) return key.ctrlScan ? gives(Key::ofScan(*key.ctrlScan)) : givesNothing();
    return gives(Key::ofScan(key.scan));
}

// A keypad key. Shift turns Num Lock round, and Ctrl makes every key a cursor key. Alt with the
// keypad's digits types a character by its code on a PC, which is not emulated: nothing.
Press keypadKey(const KeypadKey& key, Modifiers m) {
    if (m.alt) return givesNothing();
    if (!m.ctrl && m.numLock != m.shift) return gives(character(key.character));
    for (const CursorKey& cursor : CursorKeys)
        if (cursor.sym == key.cursor) return cursorKey(cursor, m);
    return givesNothing();
}

// The keys with a code of their own: Escape (the Escape trap's key unless Shift is held),
// Enter, Backspace, Tab, the space bar and F1 to F10.
std::optional<Press> namedKey(SDL_Keycode sym, Modifiers m) {
    switch (sym) {
    case SDLK_ESCAPE: return gives(Key::escapeKey(!m.shift));
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return m.alt ? givesNothing() : gives(character(m.ctrl ? '\n' : '\r'));
    case SDLK_BACKSPACE: return m.alt ? givesNothing() : gives(character(m.ctrl ? 127 : '\b'));
    case SDLK_TAB:
        if (m.ctrl || m.alt) return givesNothing();
        return gives(m.shift ? Key::ofScan(ScanCode::ShiftTab) : character('\t'));
    case SDLK_SPACE: return gives(character(' '));
    default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10)
        return gives(Key::ofScan(scanAfter(m.alt     ? ScanCode::AltF1
                                           : m.ctrl  ? ScanCode::CtrlF1
                                           : m.shift ? ScanCode::ShiftF1
                                                     : ScanCode::F1,
                                           sym - SDLK_F1)));
    return std::nullopt;
}

// A main key held with Alt: letters and the top row's digits, minus and equals give the PC's
// Alt codes; other keys nothing. AltGr counts as Alt: the game reads no character that needs it.
Press altChord(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return gives(Key::ofScan(static_cast<ScanCode>(LetterScans[sym - SDLK_a])));
    if (sym >= SDLK_1 && sym <= SDLK_9)
        return gives(Key::ofScan(scanAfter(ScanCode::Alt1, sym - SDLK_1)));
    switch (sym) {
    case SDLK_0: return gives(Key::ofScan(ScanCode::Alt0));
    case SDLK_MINUS: return gives(Key::ofScan(ScanCode::AltMinus));
    case SDLK_EQUALS: return gives(Key::ofScan(ScanCode::AltEquals));
    default: return givesNothing();
    }
}

// A main key held with Ctrl: the letters give the control characters 1 to 26, a few other keys
// the control characters of their ASCII neighbours; the rest nothing.
Press ctrlChord(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return gives(character(sym - SDLK_a + 1));
    switch (sym) {
    case SDLK_LEFTBRACKET: return gives(character(27));
    case SDLK_BACKSLASH: return gives(character(28));
    case SDLK_RIGHTBRACKET: return gives(character(29));
    case SDLK_6: return gives(character(30));
    case SDLK_MINUS: return gives(character(31));
    case SDLK_2: return gives(Key::ofScan(ScanCode::CtrlTwo));
    default: return givesNothing();
    }
}

Press press(const SDL_Keysym& key) {
    const Modifiers m{(key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0,
                      (key.mod & KMOD_ALT) != 0, (key.mod & KMOD_NUM) != 0};
    if (const std::optional<Press> named = namedKey(key.sym, m)) return *named;
    for (const CursorKey& cursor : CursorKeys)
        if (cursor.sym == key.sym) return cursorKey(cursor, m);
    for (const KeypadKey& keypad : KeypadKeys)
        if (keypad.sym == key.sym) return keypadKey(keypad, m);
    if (m.alt) return altChord(key.sym);
    if (m.ctrl) return ctrlChord(key.sym);
    return types();
}

} // namespace

std::optional<Key> PcKeyMap::keyDown(const SDL_Keysym& key) {
    Press answer = press(key);
    dropText_ = answer.own;
    return answer.key;
}

std::vector<Key> PcKeyMap::text(const char* utf8) {
    std::vector<Key> keys;
    if (dropText_) {
        dropText_ = false;
        return keys;
    }
    std::string_view text(utf8);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (at + length < text.size() && (text[at + length] & 0xC0) == 0x80) ++length;
        const std::optional<std::string> c = utf8ToCp437(text.substr(at, length));
        if (c && c->size() == 1) keys.push_back(Key::ofCharacter((*c)[0]));
        at += length;
    }
    return keys;
}

} // namespace platform
