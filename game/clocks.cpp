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

bool Clocks::valid() const {
    return blackUsed_ >= 0 && whiteUsed_ >= 0 && turnStart_ >= 0 && turnStart_ < SecondsPerDay;
}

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

// A turn across midnight would give a negative difference: the day that passed is added back.
void Clocks::charge(Side side, float now) {
    float elapsed = now - turnStart_;
    if (elapsed < 0) elapsed += SecondsPerDay;
    float& used = side == Side::Black ? blackUsed_ : whiteUsed_;
    used += elapsed;
    turnStart_ = now;
}

void showClocks(platform::Text& text, bool ega, const Clocks& clocks) {
    if (ega) text.setForeground(15);
    text.print("Time Used");
    std::string white = ClockText(clocks.used(Side::White));
    std::string black = ClockText(clocks.used(Side::Black));
    text.locate(layout::WhiteClockRow, layout::PanelCol);
    text.print("White " + white, true);
    text.locate(layout::BlackClockRow, layout::PanelCol);
    text.print("Black " + black, true);
    if (ega) text.setForeground(5);
}

} // namespace flipdom
