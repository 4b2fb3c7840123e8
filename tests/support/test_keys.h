#pragma once
// A key source for tests: the keys the test gives, one whenever the program waits for a key
// and the key buffer is empty. Waiting past the last one throws KeysRanOut.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace flipdom::test {

// Thrown when the program waits for a key that the test did not give.
struct KeysRanOut {};

// The key presses of typed characters.
std::vector<platform::Key> typedKeys(const std::string& characters);

class TestKeys : public platform::KeySource {
  public:
    explicit TestKeys(const std::vector<platform::Key>& keys = {}) { press(keys); }

    // Called, when set, as the program waits for the first key of a line.
    std::function<void()> onLine;

    // Types each line followed by Enter.
    void type(const std::vector<std::string>& lines);

    // Presses each key as a line of its own, with no Enter after it: extended keys ("\0" and
    // the scan code), Escape, single characters.
    void press(const std::vector<platform::Key>& keys);

    void deliver(platform::Keyboard& keyboard, bool programWaits) override;

    // Lines not yet typed in full.
    std::size_t linesLeft() const { return lines_.size(); }

  private:
    std::deque<std::vector<platform::Key>> lines_;
    std::size_t next_ = 0;
};

} // namespace flipdom::test
