#pragma once
// Where an installed game finds its files: the data directory it came with, found beside the
// program so that a build tree, an installed tree under any prefix and an unpacked package all
// work as they are, and the player's own game directory.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The data directory of this program: share/games/flipdom beside it in a build tree, or the
// one in the install's data directory (../share/games/flipdom from bin/ or games/). None is a
// PlatformFailure.
std::filesystem::path findDataDirectory();

// The player's game directory: $XDG_DATA_HOME/flipdom, by default ~/.local/share/flipdom.
// Neither variable set is a PlatformFailure.
std::filesystem::path playerGameDirectory();

// The read-only files of the data directory (the pictures), by the names the game opens them
// under; the other run-time files are the player's own, in the game directory.
std::vector<std::string> readOnlyDataFiles();

} // namespace platform
