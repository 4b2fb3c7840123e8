#pragma once
// Writing a picture file: the marker 0xFD, two words that the game ignores, the number of data
// bytes, then the image buffer's bytes as far as the image reaches.

#include <filesystem>

#include "tools/picture_drawings.h"

namespace flipdom {

// Writes `picture` to `path`, replacing the file.
void savePicture(const std::filesystem::path& path, const Picture& picture);

} // namespace flipdom
