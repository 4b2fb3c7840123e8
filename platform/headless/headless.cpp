// The headless PC: key script, virtual clock and beeps on standard error.

#include "platform/headless/headless.h"

#include <cmath>
#include <cstdio>

#include "platform/screenshot.h"
#include "platform/screenshot_key.h"

namespace platform {

HeadlessMachine::HeadlessMachine(std::string_view keyScript,
                                 const std::filesystem::path& gameDirectory, Adapter adapter,
                                 double startSeconds)
    : HeadlessMachine(KeyScript(std::string(keyScript), std::filesystem::current_path()),
                      gameDirectory, adapter, startSeconds) {}

HeadlessMachine::HeadlessMachine(KeyScript script, const std::filesystem::path& gameDirectory,
                                 Adapter adapter, double startSeconds)
    : script_(std::move(script)), seconds_(0), pc_(*this, *this, *this, adapter, gameDirectory) {
    advance(startSeconds);
}

bool HeadlessMachine::shown(const std::string& text) const {
    for (int row = 1; row <= Text::Rows; ++row)
        if (pc_.text.gridRow(row).find(text) != std::string::npos) return true;
    return false;
}

void HeadlessMachine::advance(double seconds) {
    seconds_ = std::fmod(seconds_ + seconds, 86400.0);
}

// Steps the script from its head: see the class comment for what each kind does when.
void HeadlessMachine::deliver(Keyboard& keyboard, bool programWaits) {
    if (!programWaits) advance(workSeconds_);
    if (keyboard.keyWaiting()) return;
    while (next_ < script_.size()) {
        switch (script_.kind(next_)) {
        case ScriptStep::Kind::Press: {
            const Key key = script_.key(next_);
            if (!programWaits && !(key.escape && keyboard.escapeTrapEnabled())) return;
            keyboard.press(key);
            ++next_;
            return;
        }
        case ScriptStep::Kind::Wait: {
            const ScriptStep step = script_[next_];
            if (!shown(step.text)) {
                if (!programWaits) return;
                throw ScriptExhausted("the key script waits for " + step.token + " (line " +
                                      std::to_string(step.line) +
                                      "), which the screen does not show while the program "
                                      "waits for a key");
            }
            ++next_;
            break;
        }
        case ScriptStep::Kind::Tick:
            if (!programWaits) return;
            advance(script_.seconds(next_));
            ++next_;
            break;
        case ScriptStep::Kind::Work:
            if (!programWaits) return;
            workSeconds_ = script_.seconds(next_);
            ++next_;
            break;
        case ScriptStep::Kind::Shot:
            if (!programWaits) return;
            if (const std::string error = saveScreenshot(pc_.video, script_[next_].file);
                !error.empty())
                throw std::runtime_error(error);
            ++next_;
            break;
        case ScriptStep::Kind::Click: {
            if (!programWaits) return;
            const ScriptStep step = script_[next_];
            ++next_;
            const std::vector<Key> keys = clickKeys(pc_.screenInput.accepts(), step.x, step.y);
            for (const Key& key : keys) keyboard.press(key);
            if (!keys.empty()) return;
            break;
        }
        case ScriptStep::Kind::ScreenshotKey:
            if (!programWaits) return;
            pressScreenshotKey();
            ++next_;
            break;
        case ScriptStep::Kind::Close: ++next_; throw MachineClosed{};
        }
    }
    if (programWaits)
        throw ScriptExhausted("the key script ran out while the program waited for a key");
}

// The screenshot files are named by the host's date and time, like the window's.
void HeadlessMachine::pressScreenshotKey() {
    const SavedScreenshots saved =
        saveScreenshotPair(pc_.video, pc_.disk.directory(), localTimeNow());
    if (!saved.error.empty()) throw std::runtime_error(saved.error);
}

double HeadlessMachine::secondsSinceMidnight() const {
    return seconds_;
}

void HeadlessMachine::beep() {
    ++beeps_;
    std::fputs("beep\n", stderr);
    std::fflush(stderr);
}

} // namespace platform
