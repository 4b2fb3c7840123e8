#pragma once
// A key source for tests: the keys the test gives, one whenever the program waits for a key
// and the key buffer is empty. Waiting past the last one throws KeysRanOut.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace flipdom::test {

// Thrown when the program waits for a key that the test did not give.
struct KeysRanOut {};

// The key presses of typed characters.
std::vector<platform::Key> typedKeys(const std::string& characters);

// A key press from the bytes the keyboard delivers for it: one character, or "\0" and a scan
// code. Any other bytes are a mistake of the test.
platform::Key keyOf(std::string_view bytes, bool escape = false);

// What a poll delivered, as those bytes: "" when no key waited.
std::string bytesOf(const std::optional<platform::KeyCode>& polled);

class TestKeys : public platform::KeySource {
  public:
    explicit TestKeys(const std::vector<platform::Key>& keys = {}) { press(keys); }

    // Called, when set, as the program waits for the first key of a line.
    std::function<void()> onLine;

    // Types each line followed by Enter.
    void type(const std::vector<std::string>& lines);

    // Presses each key as a line of its own, with no Enter after it: extended keys, Escape,
    // single characters.
    void press(const std::vector<platform::Key>& keys);

    void deliver(platform::Keyboard& keyboard, bool programWaits) override;

    // Lines not yet typed in full.
    std::size_t linesLeft() const { return lines_.size(); }

  private:
    std::deque<std::vector<platform::Key>> lines_;
    std::size_t next_ = 0;
};

} // namespace flipdom::test
