#pragma once
// A key source for tests: hands out a fixed list of key presses one at a time, whenever the
// program polls and the key buffer is empty; polling past the end is a test error.

#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/keyboard.h"

namespace platform_test {

class TestKeys : public platform::KeySource {
  public:
    explicit TestKeys(std::deque<platform::Key> keys = {}) : keys_(std::move(keys)) {}

    void add(platform::Key key) { keys_.push_back(std::move(key)); }

    void deliver(platform::Keyboard& keyboard, bool programWaits) override {
        if (!programWaits || keyboard.keyWaiting()) return;
        if (keys_.empty()) throw std::logic_error("the test ran out of keys");
        keyboard.press(keys_.front());
        keys_.pop_front();
    }

  private:
    std::deque<platform::Key> keys_;
};

// The key presses of typed characters.
inline std::deque<platform::Key> typed(const std::string& characters) {
    std::deque<platform::Key> keys;
    for (char c : characters) keys.push_back({std::string(1, c)});
    return keys;
}

} // namespace platform_test
