#include "settings/settings_file.h"

#include <algorithm>
#include <vector>

namespace flipdom {

constexpr const char* SettingsFileName = "fdm.par";

// The disk's integer text files have exactly the forms the settings file needs.
SettingsValues readSettingsFile(const platform::Disk& disk) {
    std::vector<int16_t> read = disk.readIntegers(SettingsFileName, SettingsItemCount);
    SettingsValues values{};
    std::copy(read.begin(), read.end(), values.begin());
    return values;
}

// The disk writes a new file beside the old one and renames it over it.
std::string writeSettingsFile(const platform::Disk& disk, const SettingsValues& values) {
    return disk.writeIntegers(SettingsFileName, values);
}

} // namespace flipdom
