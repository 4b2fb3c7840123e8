#pragma once
// "fdm.par": the marks of the settings screen, kept from one run to the next.

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace flipdom {

constexpr int SettingsItemCount = 15;

// Value k belongs to item k of the settings screen: 1 marked, 0 not. Value 8 (the start item)
// carries no mark and is only read and written back.
using SettingsValues = std::array<int16_t, SettingsItemCount>;

// Whether item (1..15) carries a mark: only the value 1 counts as one.
inline bool isMarked(const SettingsValues& values, int item) {
    return values[item - 1] == 1;
}

// Reads the 15 numbers of "fdm.par", in any layout of blanks, commas and line ends. A missing
// file, one that ends too early, or a number that is not a 16-bit integer is a PlatformFailure,
// which sends the game to the CGA path.
SettingsValues readSettingsFile(const platform::Disk& disk);

// Writes "fdm.par" as one line: each number as a sign position, its digits and a blank, then
// CR LF. The old file is replaced atomically; a write that fails is a PlatformFailure. Empty
// when written, else the line saying why not (another game's lock held it up).
std::string writeSettingsFile(const platform::Disk& disk, const SettingsValues& values);

} // namespace flipdom
