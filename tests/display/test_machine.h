#pragma once
// A whole emulated PC for unit tests, with no window and no audio: the keys are typed lines or
// single key presses from the test, the clock stands still, and the game directory is data/
// unless told otherwise.

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace flipdom::test {

// Thrown when the program waits for a key that the test did not give.
struct KeysRanOut {};

// Types each line followed by Enter, one key whenever the program waits for one. `onLine`, if
// set, is called when the program waits for the first key of a line.
class TypedLines : public platform::KeySource {
  public:
    std::function<void()> onLine;

    void type(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::vector<platform::Key> keys;
            for (char c : line + "\r") keys.push_back({std::string(1, c), false});
            lines_.push_back(keys);
        }
    }

    // Presses each key as a line of its own, with no Enter after it: extended keys ("\0" and
    // the scan code), Escape, single characters. `onLine` is called before every one.
    void press(const std::vector<platform::Key>& keys) {
        for (const platform::Key& key : keys) lines_.push_back({key});
    }

    void deliver(platform::Keyboard& keyboard, bool programWaits) override {
        if (!programWaits || keyboard.keyWaiting()) return;
        if (lines_.empty()) throw KeysRanOut{};
        if (next_ == 0 && onLine) onLine();
        keyboard.press(lines_.front()[next_]);
        if (++next_ == lines_.front().size()) {
            lines_.pop_front();
            next_ = 0;
        }
    }

    // Lines not yet typed in full.
    std::size_t linesLeft() const { return lines_.size(); }

  private:
    std::deque<std::vector<platform::Key>> lines_;
    std::size_t next_ = 0;
};

struct StoppedClock : platform::TimeSource {
    double secondsSinceMidnight() const override { return 12 * 3600.0; }
};

struct SilentSpeaker : platform::BeepSink {
    void beep() override {}
};

struct TestMachine {
    explicit TestMachine(std::filesystem::path gameDirectory = FLIPDOM_DATA_DIR,
                         platform::Adapter adapter = platform::Adapter::Ega)
        : video(adapter), disk(gameDirectory), archive(std::move(gameDirectory)) {
        archive.setEnabled(false); // the game directory may be data/ itself
    }

    TypedLines keys;
    StoppedClock time;
    SilentSpeaker beeps;
    platform::Video video;
    platform::Keyboard keyboard{keys};
    platform::Text text{video, keyboard};
    platform::Clock clock{time};
    platform::Random random;
    platform::Speaker speaker{beeps};
    platform::Disk disk;
    platform::GameArchive archive;
    platform::ScreenInput screenInput;
    platform::Machine machine{video,   text, keyboard, clock,      random,
                              speaker, disk, archive,  screenInput};
};

} // namespace flipdom::test
