#pragma once
// Each side's clock adds up the whole seconds its turns took, read from the time of day.

#include <string>

#include "board/board.h"
#include "platform/machine.h"

namespace flipdom {

// Seconds since midnight from the eight-character time of day "HH:MM:SS".
float readTime(const platform::Clock& clock);

// The text form of a clock: the last three characters of the minutes, ":", the last two of the
// seconds, each number written with its sign position (" 0: 0", " 1:15", "100: 0").
std::string ClockText(float seconds);

// Both sides' time used, in seconds, and the time of day the running turn started at.
class Clocks {
  public:
    void start(float now) { turnStart_ = now; }
    // Adds the time since the turn started to the side's clock and starts the next turn.
    void charge(Side side, float now);
    float used(Side side) const { return side == Side::Black ? blackUsed_ : whiteUsed_; }
    // Neither clock negative, and the turn started at a time of day.
    bool valid() const;

  private:
    float whiteUsed_ = 0;
    float blackUsed_ = 0;
    float turnStart_ = 0;
};

// "Time Used" at the text cursor (row 13, column 67, placed by the side panel), then both clocks.
void showClocks(platform::Text& text, bool ega, const Clocks& clocks);

} // namespace flipdom
