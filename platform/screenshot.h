#pragma once
// Pictures and texts of the screen, for --screenshot, --screen-text and <shot:FILE>.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/letterbox.h"

namespace platform {

class Video;
class Text;

// A PNG of 0xRRGGBB pixels, row by row, as bytes. A picture libpng refuses is a
// PlatformFailure whose reason is libpng's.
std::vector<uint8_t> encodePng(std::span<const uint32_t> pixels, PictureSize size);

// Saves the shown page as a PNG at the mode's own size, in the palette's colours, through a new
// file beside the target renamed over it. Returns an error message, empty on success.
std::string saveScreenshot(const Video& video, const std::filesystem::path& file);

// Writes screenText (screen_text.h) to a file. Returns an error message, empty on success.
std::string saveScreenText(const Text& text, const std::filesystem::path& file);

} // namespace platform
