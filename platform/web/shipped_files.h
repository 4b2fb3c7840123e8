#pragma once
// The data files shipped with the page, and the player's game directory in the browser's store.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Copies into the game directory every shipped file it lacks, and leaves alone what it has:
// the player's settings and book stay as they are, and a first visit gets them all. Returns the
// names copied. A file that cannot be copied is a PlatformFailure naming it and the reason.
std::vector<std::string> addShippedFiles(const std::filesystem::path& shipped,
                                         const std::filesystem::path& gameDirectory);

} // namespace platform
