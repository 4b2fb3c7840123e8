#pragma once
// SDL key events turned into the codes a PC keyboard delivers.

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// The key a key press gives, or nothing when it gives none by itself (printable characters
// come as text input instead, see textKeys).
std::optional<Key> pcKey(const SDL_Keysym& key);

// The keys of a text input event: its characters in code page 437 (those it lacks dropped).
std::vector<Key> textKeys(const char* utf8);

} // namespace platform
