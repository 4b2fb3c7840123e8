// The time of day, the random generator and the speaker.

#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "random/splitmix64.h"

namespace platform {

Clock::Clock(const TimeSource& source) : source_(source) {}

std::string timeOfDayText(double secondsSinceMidnight) {
    const double day = std::fmod(std::floor(secondsSinceMidnight), 86400.0);
    const unsigned whole = static_cast<unsigned>(day < 0 ? day + 86400 : day);
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

std::string Clock::timeOfDay() const {
    return timeOfDayText(secondsSinceMidnight());
}

double Clock::secondsSinceMidnight() const {
    return source_.secondsSinceMidnight();
}

// The seed's bit pattern is stirred by SplitMix64, so nearby seeds (times a fraction of a
// second apart) start unrelated sequences.
void Random::reseed(double seed) {
    uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    state_ = bits;
}

double Random::next() {
    return splitmix::unitReal(splitmix::next(state_));
}

Speaker::Speaker(BeepSink& sink) : sink_(sink) {}

void Speaker::beep() {
    sink_.beep();
}

} // namespace platform
