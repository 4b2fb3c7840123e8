#pragma once
// The soak's folders: the data directory it copies the game's files from, and the work
// directory it plays in, where the game directory and the replay of a failed session go.

#include <filesystem>

namespace soak {

// The data directory must open as a directory: else std::invalid_argument, "--data DIR:" and
// the reason.
void requireDataDirectory(const std::filesystem::path& data);

// The work directory, made when missing. One that is given (--work) must hold no game directory
// of an earlier soak, which a soak never overwrites: that, or a name that cannot serve, is
// std::invalid_argument ("--work DIR:" and the reason). Without one, a new folder in the
// temporary directory; a failure to make it is a std::runtime_error.
std::filesystem::path prepareWorkDirectory(const std::filesystem::path& work);

} // namespace soak
