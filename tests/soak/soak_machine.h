#pragma once
// A headless PC whose keys come from a player that looks at the screen each time the game
// waits for a key with none queued. The player answers in key script tokens, which the PC
// reads with the key script reader and keeps, so that a soak session can be replayed exactly
// with `flipdom --headless --keys`.

#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/headless/headless.h"

namespace soak {

// A broken rule of the game found by the soak; the message says what and where.
class SoakFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SoakMachine;

class KeyPlanner {
  public:
    virtual ~KeyPlanner() = default;
    // The keys to give next, as key script tokens; called only while the game waits.
    virtual std::string nextKeys(SoakMachine& pc) = 0;
};

class SoakMachine : private platform::KeySource,
                    private platform::TimeSource,
                    private platform::BeepSink {
  public:
    // startSeconds: the time of day the virtual clock starts at.
    SoakMachine(KeyPlanner& planner, const std::filesystem::path& gameDirectory,
                platform::Adapter adapter, double startSeconds);

    platform::Machine& machine() { return machine_; }
    int beepCount() const { return beeps_; }
    // Every token given so far, one line per answer of the player.
    const std::string& script() const { return script_; }

  private:
    void deliver(platform::Keyboard& keyboard, bool programWaits) override;
    double secondsSinceMidnight() const override;
    void beep() override;

    KeyPlanner& planner_;
    std::deque<platform::ScriptStep> queue_;
    std::string script_;
    double seconds_;
    int beeps_ = 0;

    platform::Video video_;
    platform::Keyboard keyboard_{*this};
    platform::Text text_{video_, keyboard_};
    platform::Clock clock_{*this};
    platform::Random random_;
    platform::Speaker speaker_{*this};
    platform::Disk disk_;
    platform::GameArchive archive_;
    platform::ScreenInput screenInput_;
    platform::InputJournal journal_{*this, *this, *this}; // never recording here
    platform::Notices notices_;
    platform::Machine machine_{video_, text_,    keyboard_,    clock_,   random_, speaker_,
                               disk_,  archive_, screenInput_, journal_, notices_};
};

} // namespace soak
