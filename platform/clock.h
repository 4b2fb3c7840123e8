#pragma once
// The time of day, the random generator and the speaker of the PC.

#include <cstdint>
#include <string>

namespace platform {

// Where the time of day comes from: the host's clock, or the virtual clock of a key script.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    virtual double secondsSinceMidnight() const = 0;
};

class Clock {
  public:
    explicit Clock(const TimeSource& source);
    std::string timeOfDay() const;       // "HH:MM:SS", 24-hour clock
    double secondsSinceMidnight() const; // with its fraction

  private:
    const TimeSource& source_;
};

// "HH:MM:SS" of a number of seconds since midnight (the fraction dropped).
std::string timeOfDayText(double secondsSinceMidnight);

// Uniform reals in [0, 1); the same seed gives the same sequence.
class Random {
  public:
    void reseed(double seed);
    double next();

  private:
    uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

// What sounds a beep: the host's audio, or a line on standard error when headless.
class BeepSink {
  public:
    virtual ~BeepSink() = default;
    virtual void beep() = 0;
};

class Speaker {
  public:
    explicit Speaker(BeepSink& sink);
    void beep(); // about 800 Hz for a quarter second; the game does not wait for it

  private:
    BeepSink& sink_;
};

} // namespace platform
