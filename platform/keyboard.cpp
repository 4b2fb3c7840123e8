// The key buffer and the Escape trap.

#include "platform/keyboard.h"

#include <cassert>

namespace platform {

Keyboard::Keyboard(KeySource& source) : source_(source) {}

std::optional<KeyCode> Keyboard::poll() {
    source_.deliver(*this, true);
    if (trapPending_) {
        trapPending_ = false;
        throw EscapeTrap{};
    }
    if (buffer_.empty()) return std::nullopt;
    const KeyCode code = buffer_.front().code;
    buffer_.pop_front();
    return code;
}

void Keyboard::checkEscape() {
    source_.deliver(*this, false);
    if (trapPending_) {
        trapPending_ = false;
        throw EscapeTrap{};
    }
}

void Keyboard::setEscapeTrapEnabled(bool enabled) {
    trapEnabled_ = enabled;
    if (!enabled) trapPending_ = false;
}

bool Keyboard::escapeTrapEnabled() const {
    return trapEnabled_;
}

void Keyboard::press(const Key& key) {
    if (watcher_) watcher_(key);
    if (trapEnabled_ && key.escape)
        trapPending_ = true;
    else if (buffer_.size() < BufferSize)
        buffer_.push_back(key);
}

bool Keyboard::keyWaiting() const {
    assert(buffer_.size() <= BufferSize);
    return trapPending_ || !buffer_.empty();
}

} // namespace platform
