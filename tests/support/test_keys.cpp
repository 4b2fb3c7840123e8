#include "tests/support/test_keys.h"

#include <stdexcept>

namespace flipdom::test {

std::vector<platform::Key> typedKeys(const std::string& characters) {
    std::vector<platform::Key> keys;
    for (char c : characters) keys.push_back(platform::Key::ofCharacter(c));
    return keys;
}

platform::Key keyOf(std::string_view bytes, bool escape) {
    const std::optional<platform::KeyCode> code = platform::KeyCode::fromBytes(bytes);
    if (!code) throw std::invalid_argument("not the bytes of a key");
    return {*code, escape};
}

std::string bytesOf(const std::optional<platform::KeyCode>& polled) {
    return polled ? polled->bytes() : "";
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
