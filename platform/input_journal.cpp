// The input journal: the program's key presses and clock readings kept, and given back.

#include "platform/input_journal.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::string_view Header = "flipdom input journal 1";

std::string hexOf(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

// A reading of the clock, exactly: a double in C's hexadecimal form.
std::string exactText(double seconds) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", seconds);
    return text;
}

// Reads the lines of a journal's text, failing with the line's number.
class JournalReader {
  public:
    explicit JournalReader(std::string_view text) : text_(text) {}

    bool nextLine() {
        if (at_ >= text_.size()) return false;
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        fields_.clear();
        for (std::size_t i = at_; i < end;) {
            const std::size_t blank = std::min(text_.find(' ', i), end);
            if (blank > i) fields_.push_back(text_.substr(i, blank - i));
            i = blank + 1;
        }
        at_ = end + 1;
        ++line_;
        return true;
    }

    std::string_view field(std::size_t i) const {
        if (i >= fields_.size()) fail("a field is missing");
        return fields_[i];
    }
    std::size_t fieldCount() const { return fields_.size(); }

    uint64_t number(std::size_t i) const {
        const std::string_view f = field(i);
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(f.data(), f.data() + f.size(), value);
        if (error != std::errc() || end != f.data() + f.size()) fail("not a number");
        return value;
    }

    double seconds(std::size_t i) const {
        const std::string f(field(i));
        char* end = nullptr;
        const double value = std::strtod(f.c_str(), &end);
        if (end != f.c_str() + f.size() || !std::isfinite(value) || value < 0 || value > 86400)
            fail("not a time of day");
        return value;
    }

    std::string bytes(std::size_t i) const {
        const std::string_view hex = field(i);
        if (hex.size() % 2 != 0) fail("an odd number of hexadecimal digits");
        std::string bytes;
        for (std::size_t k = 0; k < hex.size(); k += 2) {
            unsigned value = 0;
            const auto [end, error] =
                std::from_chars(hex.data() + k, hex.data() + k + 2, value, 16);
            if (error != std::errc() || end != hex.data() + k + 2) fail("not hexadecimal");
            bytes += static_cast<char>(value);
        }
        return bytes;
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw JournalError("line " + std::to_string(line_) + ": " + reason);
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 0;
    std::vector<std::string_view> fields_;
};

} // namespace

std::string journalText(const Journal& journal) {
    std::string text(Header);
    text += "\nadapter ";
    text += journal.adapter == Adapter::Cga ? "cga" : "ega";
    text += "\nsettings ";
    text += journal.settings ? "+ " + hexOf(*journal.settings) : "-";
    text += '\n';
    for (const Journal::Press& press : journal.presses)
        text += "k " + std::to_string(press.delivery) + (press.key.escape ? " 1 " : " 0 ") +
                hexOf(press.key.code.bytes()) + '\n';
    for (const Journal::Reading& reading : journal.readings)
        text += "c " + exactText(reading.seconds) + ' ' + std::to_string(reading.count) + '\n';
    text += "end " + std::to_string(journal.end) + '\n';
    return text;
}

Journal parseJournal(std::string_view text) {
    JournalReader reader(text);
    if (!reader.nextLine() || reader.fieldCount() != 4 || text.substr(0, Header.size()) != Header)
        throw JournalError("not an input journal of this version of flipdom");
    Journal journal;
    bool ended = false;
    while (reader.nextLine()) {
        if (reader.fieldCount() == 0) continue;
        if (ended) reader.fail("a line after the end");
        const std::string_view kind = reader.field(0);
        if (kind == "adapter") {
            const std::string_view adapter = reader.field(1);
            if (adapter != "ega" && adapter != "cga") reader.fail("an unknown adapter");
            journal.adapter = adapter == "cga" ? Adapter::Cga : Adapter::Ega;
        } else if (kind == "settings") {
            // "-": there was no settings file; "+" and its bytes (none for an empty one).
            const std::string_view value = reader.field(1);
            if (value != "-" && value != "+") reader.fail("settings are '-', or '+' and bytes");
            if (value == "+")
                journal.settings = reader.fieldCount() > 2 ? reader.bytes(2) : std::string();
        } else if (kind == "k") {
            const uint64_t delivery = reader.number(1);
            if (!journal.presses.empty() && delivery < journal.presses.back().delivery)
                reader.fail("a key press out of order");
            const std::optional<KeyCode> code = KeyCode::fromBytes(reader.bytes(3));
            if (!code) reader.fail("not a key");
            journal.presses.push_back({delivery, Key{*code, reader.field(2) == "1"}});
        } else if (kind == "c") {
            const uint64_t count = reader.number(2);
            if (count == 0) reader.fail("a reading given no times");
            journal.readings.push_back({reader.seconds(1), count});
        } else if (kind == "end") {
            journal.end = reader.number(1);
            ended = true;
        } else {
            reader.fail("an unknown line");
        }
    }
    if (!ended) throw JournalError("the journal is cut short (no end line)");
    if (!journal.presses.empty() && journal.presses.back().delivery > journal.end)
        throw JournalError("a key press after the end");
    return journal;
}

InputJournal::InputJournal(KeySource& keys, const TimeSource& time, BeepSink& beeps)
    : keys_(keys), time_(time), beeps_(beeps) {}

void InputJournal::startRecording(Adapter adapter, std::optional<std::string> settings) {
    kept_ = {};
    kept_.adapter = adapter;
    kept_.settings = std::move(settings);
    recording_ = true;
}

void InputJournal::replay(Journal journal, std::function<void()> handOver) {
    startRecording(journal.adapter, journal.settings);
    replayed_ = std::move(journal);
    replaying_ = true;
    handOver_ = std::move(handOver);
}

Journal InputJournal::journal() const {
    Journal journal = kept_;
    journal.end = delivery_;
    return journal;
}

void InputJournal::pressed(const Key& key) {
    if (recording_) kept_.presses.push_back({delivery_, key});
}

void InputJournal::finishReplay() {
    replaying_ = false;
    // The time of day goes on from the last reading the program saw.
    if (!replayed_.readings.empty())
        clockShift_ = replayed_.readings.back().seconds - time_.secondsSinceMidnight();
    replayed_ = {};
    if (handOver_) handOver_();
}

void InputJournal::deliver(Keyboard& keyboard, bool programWaits) {
    if (!hooked_) {
        keyboard.watchPresses([this](const Key& key) { pressed(key); });
        hooked_ = true;
    }
    ++delivery_;
    if (replaying_) {
        const std::vector<Journal::Press>& presses = replayed_.presses;
        const std::size_t before = nextPress_;
        while (nextPress_ < presses.size() && presses[nextPress_].delivery == delivery_)
            keyboard.press(presses[nextPress_++].key);
        idleWaits_ = nextPress_ != before || !programWaits ? 0 : idleWaits_ + 1;
        // A program waiting for a key that reads no clock stays where it is however often it
        // polls, so once the journal has given all it holds the replay ends at the next wait,
        // exactly where it would have ended; and a journal whose next key lies past 100 million
        // of such polls (no run of this program wrote it) ends there too.
        const bool spent =
            nextPress_ == presses.size() && nextReading_ == replayed_.readings.size();
        if (delivery_ < replayed_.end && !(programWaits && (spent || idleWaits_ > MaxIdleWaits)))
            return;
        finishReplay();
    }
    keys_.deliver(keyboard, programWaits);
}

double InputJournal::secondsSinceMidnight() const {
    double seconds;
    if (replaying_ && nextReading_ < replayed_.readings.size()) {
        idleWaits_ = 0;
        const Journal::Reading& reading = replayed_.readings[nextReading_];
        seconds = reading.seconds;
        if (++readingUsed_ == reading.count) {
            ++nextReading_;
            readingUsed_ = 0;
        }
    } else {
        // Shifted past midnight, the time of day starts the next day.
        seconds = std::fmod(time_.secondsSinceMidnight() + clockShift_, 86400.0);
        if (seconds < 0) seconds += 86400.0;
    }
    if (recording_) {
        if (!kept_.readings.empty() && kept_.readings.back().seconds == seconds)
            ++kept_.readings.back().count;
        else
            kept_.readings.push_back({seconds, 1});
    }
    return seconds;
}

void InputJournal::beep() {
    if (!replaying_) beeps_.beep();
}

} // namespace platform
