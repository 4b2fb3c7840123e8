#pragma once
// SDL key events turned into the codes a PC keyboard delivers.

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// The window's key presses and text input as the keys of a PC keyboard. SDL reports a press
// twice: as a key event, and (for a key that types) as text right after it. A press gives its
// key from the key event when the PC's code depends on more than the character typed: named
// keys, the keypad, and chords with Ctrl or Alt. The text of such a press is dropped, so that
// it does not arrive a second time; the text of any other press is its key.
class PcKeyMap {
  public:
    // The key of a key press, or nothing (a press that types, or a chord the PC ignores).
    std::optional<Key> keyDown(const SDL_Keysym& key);

    // The keys of a text input event: its characters in code page 437 (those it lacks
    // dropped), or none when the press that typed it gave its key already.
    std::vector<Key> text(const char* utf8);

  private:
    bool dropText_ = false;
};

} // namespace platform
