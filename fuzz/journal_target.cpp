// Fuzzes the input journal's reader (left-game.journal and quick-save.journal are files of the
// game directory, so anyone's): on any text it gives a journal or a JournalError, and every
// journal it gives, written again, reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/input_journal.h"

namespace {

bool same(const platform::Journal& a, const platform::Journal& b) {
    if (a.adapter != b.adapter || a.settings != b.settings || a.end != b.end ||
        a.presses.size() != b.presses.size() || a.readings.size() != b.readings.size())
        return false;
    for (std::size_t i = 0; i < a.presses.size(); ++i)
        if (a.presses[i].delivery != b.presses[i].delivery ||
            a.presses[i].key.code != b.presses[i].key.code ||
            a.presses[i].key.escape != b.presses[i].key.escape)
            return false;
    for (std::size_t i = 0; i < a.readings.size(); ++i)
        if (a.readings[i].seconds != b.readings[i].seconds ||
            a.readings[i].count != b.readings[i].count)
            return false;
    return true;
}

} // namespace

// The input is the journal's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Journal journal;
    try {
        journal = platform::parseJournal(text);
    } catch (const platform::JournalError&) {
        return 0;
    }
    const std::string written = platform::journalText(journal);
    platform::Journal again;
    try {
        again = platform::parseJournal(written);
    } catch (const platform::JournalError& error) {
        fuzz::require(false, std::string("a journal written does not read back: ") + error.what());
    }
    fuzz::require(same(journal, again), "a journal written reads back changed: " + written);
    return 0;
}
