#include "tests/support/test_keys.h"

namespace flipdom::test {

std::vector<platform::Key> typedKeys(const std::string& characters) {
    std::vector<platform::Key> keys;
    for (char c : characters) keys.push_back({std::string(1, c)});
    return keys;
}

void TestKeys::type(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) lines_.push_back(typedKeys(line + "\r"));
}

void TestKeys::press(const std::vector<platform::Key>& keys) {
    for (const platform::Key& key : keys) lines_.push_back({key});
}

void TestKeys::deliver(platform::Keyboard& keyboard, bool programWaits) {
    if (!programWaits || keyboard.keyWaiting()) return;
    if (lines_.empty()) throw KeysRanOut{};
    if (next_ == 0 && onLine) onLine();
    keyboard.press(lines_.front()[next_]);
    if (++next_ == lines_.front().size()) {
        lines_.pop_front();
        next_ = 0;
    }
}

} // namespace flipdom::test
