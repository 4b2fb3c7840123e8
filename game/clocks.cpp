#include "game/clocks.h"

#include <cmath>
#include <cstdint>

#include "display/screen_layout.h"
namespace flipdom {
namespace {

constexpr float SecondsPerDay = 86400;

// The number format without its trailing blank: the sign position and the digits.
std::string signedDigits(int32_t value) {
    std::string text = platform::numberText(value);
    text.pop_back();
    return text;
}

std::string lastChars(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

} // namespace

float readTime(const platform::Clock& clock) {
    std::string t = clock.timeOfDay();
    double hours = std::stoi(t.substr(0, 2));
    double minutes = std::stoi(t.substr(3, 2));
    double seconds = std::stoi(t.substr(6, 2));
    return static_cast<float>(seconds + 60 * minutes + 3600 * hours);
}

std::string ClockText(float seconds) {
    auto n = static_cast<int32_t>(std::lround(seconds));
    return lastChars(signedDigits(n / 60), 3) + ":" + lastChars(signedDigits(n % 60), 2);
}

void startClock(platform::Machine& pc, GameState& g) {
    g.turnStart = readTime(pc.clock);
}

// Adds the time since the turn started to the side's clock. A turn across midnight would give
// a negative difference: the day that passed is added back.
void chargeClock(platform::Machine& pc, GameState& g, Side side) {
    g.turnEnd = readTime(pc.clock);
    float elapsed = g.turnEnd - g.turnStart;
    if (elapsed < 0) elapsed += SecondsPerDay;
    float& used = side == Side::Black ? g.blackTimeUsed : g.whiteTimeUsed;
    used += elapsed;
    g.turnStart = g.turnEnd;
    g.turnEnd = 0;
}

// "Time Used" at the text cursor (row 13, column 67, placed by the side panel), then both clocks.
void showClocks(platform::Machine& pc, const GameState& g) {
    if (g.egaPath()) pc.text.setForeground(15);
    pc.text.print("Time Used");
    std::string white = ClockText(g.whiteTimeUsed);
    std::string black = ClockText(g.blackTimeUsed);
    pc.text.locate(layout::WhiteClockRow, layout::PanelCol);
    pc.text.print("White " + white, true);
    pc.text.locate(layout::BlackClockRow, layout::PanelCol);
    pc.text.print("Black " + black, true);
    if (g.egaPath()) pc.text.setForeground(5);
}

} // namespace flipdom
