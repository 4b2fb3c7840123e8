#pragma once
// The port's way of keeping a game across runs (not the game's own): the inputs the program
// read since it started. The program is a function of its inputs, and on this PC they are the
// key presses, the readings of the clock (which also seeds the random generator) and the
// settings file as it was at the start. So a journal of them, replayed from the start at full
// speed and without a picture or a beep, brings the program to exactly the state it had, and
// the backend's own keyboard and clock take over from there.
//
// The journal sits between the backend and the PC's keyboard, clock and speaker. It counts the
// key deliveries (each poll and each escape check asks for one) and keeps every key pressed
// with the number of the delivery it came in, and every reading of the clock in order.
// Replayed, delivery n presses the keys kept for n, and the clock's readings come back in
// order; at the delivery the window was closed in, the backend takes over, its clock moved so
// that the time of day goes on from the last reading.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace platform {

// A journal as a file holds it.
struct Journal {
    struct Press {
        uint64_t delivery;
        Key key;
    };
    struct Reading {
        double seconds;
        uint64_t count; // readings in a row that gave the same
    };
    Adapter adapter = Adapter::Ega;
    std::optional<std::string> settings; // fdm.par's text at the start; none: it was missing
    std::vector<Press> presses;
    std::vector<Reading> readings;
    uint64_t end = 0; // the delivery in which the backend stopped
};

// A journal's text: one item a line, numbers in decimal and the clock's readings exact.
std::string journalText(const Journal& journal);
// The text back; a text that is not a journal of this version throws JournalError.
Journal parseJournal(std::string_view text);

class JournalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class InputJournal : public KeySource, public TimeSource, public BeepSink {
  public:
    InputJournal(KeySource& keys, const TimeSource& time, BeepSink& beeps);

    // Keeps the inputs from now on (the program's start), with the settings file's text then.
    void startRecording(Adapter adapter, std::optional<std::string> settings);
    // The program's inputs come from the journal until its end; then `handOver` is called and
    // the backend takes over. Recording goes on with the journal's inputs as its start.
    void replay(Journal journal, std::function<void()> handOver);
    bool replaying() const { return replaying_; }
    bool recording() const { return recording_; }

    // The program was closed while a game was on: what the backend keeps for --resume.
    void markLeftMidGame() { leftMidGame_ = true; }
    bool leftMidGame() const { return leftMidGame_; }
    // The inputs so far, the current delivery as the end.
    Journal journal() const;

    void deliver(Keyboard& keyboard, bool programWaits) override;
    double secondsSinceMidnight() const override;
    void beep() override;

  private:
    // The key presses of the keyboard are seen here, on their way into its buffer.
    void pressed(const Key& key);
    void finishReplay();

    KeySource& keys_;
    const TimeSource& time_;
    BeepSink& beeps_;

    bool recording_ = false;
    bool leftMidGame_ = false;
    mutable Journal kept_;  // the clock's readings are kept as they are given
    uint64_t delivery_ = 0; // deliveries asked for so far; the current one while delivering
    bool hooked_ = false;

    bool replaying_ = false;
    Journal replayed_;
    std::size_t nextPress_ = 0;
    mutable std::size_t nextReading_ = 0;
    mutable uint64_t readingUsed_ = 0; // of replayed_.readings[nextReading_]
    // Polls in a row, while replaying, that delivered no key and read no clock. The window polls
    // some 100 times a second while the game waits, so the bound is days of a player away.
    mutable uint64_t idleWaits_ = 0;
    static constexpr uint64_t MaxIdleWaits = 100'000'000;
    std::function<void()> handOver_;
    double clockShift_ = 0; // added to the backend's clock after a replay
};

} // namespace platform
