#pragma once
// Where an installed game finds its files: the data directory it came with, found beside the
// program so that a build tree, an installed tree under any prefix and an unpacked package all
// work as they are, and the player's own game directory.

#include <filesystem>

namespace platform {

// The data directory of this program: share/flipdom beside it in a build tree, or the one in
// the install's data directory (../share/flipdom from bin/). None is a PlatformFailure.
std::filesystem::path findDataDirectory();

// The player's game directory: $XDG_DATA_HOME/flipdom, by default ~/.local/share/flipdom.
// Neither variable set is a PlatformFailure.
std::filesystem::path playerGameDirectory();

} // namespace platform
