// The soak's PC: keys and clock ticks handed out as the headless PC hands out a key script's,
// so that the recorded script replays the same game.

#include "soak_machine.h"

#include <cmath>

namespace soak {

SoakMachine::SoakMachine(KeyPlanner& planner, const std::filesystem::path& gameDirectory,
                         platform::Adapter adapter, double startSeconds)
    : planner_(planner), seconds_(startSeconds), video_(adapter), disk_(gameDirectory),
      archive_(gameDirectory) {
    // The soak holds the game directory to the files it started with: no games.ggf.
    archive_.setEnabled(false);
}

// One key per call, ticks taken on the way, and only while the game waits; an Escape at the
// head is taken at an escape check as well when the trap is armed, as the headless PC does.
void SoakMachine::deliver(platform::Keyboard& keyboard, bool programWaits) {
    if (keyboard.keyWaiting()) return;
    for (;;) {
        if (queue_.empty()) {
            if (!programWaits) return;
            const std::string tokens = planner_.nextKeys(*this);
            script_ += tokens + "\n";
            const platform::KeyScript steps(tokens, ".");
            for (std::size_t i = 0; i < steps.size(); ++i) queue_.push_back(steps[i]);
            if (queue_.empty()) throw SoakFailure("the player gave no keys for: " + tokens);
        }
        const platform::ScriptStep& step = queue_.front();
        if (step.kind == platform::ScriptStep::Kind::Tick) {
            if (!programWaits) return;
            seconds_ += step.seconds;
            queue_.pop_front();
            continue;
        }
        if (step.kind != platform::ScriptStep::Kind::Press)
            throw SoakFailure("the player gave a token that is not a key or a tick: " + step.token);
        if (!programWaits && !(step.key.escape && keyboard.escapeTrapEnabled())) return;
        keyboard.press(step.key);
        queue_.pop_front();
        return;
    }
}

// The virtual clock, moved only by the ticks the player gives.
double SoakMachine::secondsSinceMidnight() const {
    return std::fmod(seconds_, 86400.0);
}

// Beeps are counted; the referee knows how many are due.
void SoakMachine::beep() {
    ++beeps_;
}

} // namespace soak
