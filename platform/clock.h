#pragma once
// The time of day, the random generator and the speaker of the PC.

#include <string>

namespace platform {

class Clock {
public:
    std::string timeOfDay() const;      // "HH:MM:SS", 24-hour clock
    double secondsSinceMidnight() const; // with its fraction
};

// Uniform reals in [0, 1); the same seed gives the same sequence.
class Random {
public:
    void reseed(double seed);
    double next();
};

class Speaker {
public:
    void beep(); // about 800 Hz for a quarter second; the game does not wait for it
};

} // namespace platform
