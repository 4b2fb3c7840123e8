// Fuzzes the reader of the settings file "fdm.par": any bytes give 15 signed 16-bit numbers or
// the platform's failure, never anything else; the numbers turn into settings as the settings
// screen turns them; what was read, written back in the written form, reads the same again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/text.h"
#include "settings/settings_choices.h"

namespace {

constexpr int SettingsCount = 15;

} // namespace

// The input is the whole settings file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeScratchFile("fdm.par", data, size);
    const platform::Disk disk(fuzz::scratchDirectory());
    std::vector<int16_t> values;
    try {
        values = disk.readIntegers("fdm.par", SettingsCount);
    } catch (const platform::PlatformFailure& failure) {
        fuzz::require(failure.subject() == "fdm.par", "a failure that does not name the file");
        return 0;
    }
    fuzz::require(values.size() == SettingsCount, "not 15 numbers");
    flipdom::SettingsValues marks{};
    std::copy(values.begin(), values.end(), marks.begin());
    flipdom::GameSettings settings;
    flipdom::deriveGameSettings(marks, settings);
    disk.writeIntegers("fdm.par", values);
    std::string written;
    for (int16_t v : values) written += platform::numberText(v);
    fuzz::require(fuzz::readScratchFile("fdm.par") == written + "\r\n",
                  "the file is not rewritten in the written form");
    fuzz::require(disk.readIntegers("fdm.par", SettingsCount) == values,
                  "the rewritten file reads differently");
    return 0;
}
