#pragma once
// Each side's clock adds up the whole seconds its turns took, read from the time of day.

#include <string>

#include "game/game_state.h"
#include "platform/machine.h"

namespace flipdom {

// Seconds since midnight from the eight-character time of day "HH:MM:SS".
float readTime(const platform::Clock& clock);

// The text form of a clock: the last three characters of the minutes, ":", the last two of the
// seconds, each number written with its sign position (" 0: 0", " 1:15", "100: 0").
std::string ClockText(float seconds);

void startClock(platform::Machine& pc, GameState& g);
void chargeClock(platform::Machine& pc, GameState& g, Side side);
void showClocks(platform::Machine& pc, const GameState& g);

} // namespace flipdom
