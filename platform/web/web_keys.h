#pragma once
// Browser key events turned into the codes a PC keyboard delivers.

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

// The modifier keys held with a key press, as the page hands them over: a bit each.
struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;

    static KeyModifiers fromBits(int bits) {
        return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    }
};

// The PC key for a browser key press, named by the event's `key` ("ArrowUp", "Enter", "a",
// "é"): the one character of an ordinary key, 0 and the scan code of an extended key, or
// nothing for keys a PC lacks and for combinations with the Meta key, which belong to the
// browser and the desktop.
std::optional<Key> webKey(std::string_view name, KeyModifiers modifiers);

} // namespace platform
