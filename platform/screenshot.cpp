// Screenshots through libpng's simplified writer, and the text grid as UTF-8. Both are made in
// memory and written by replacing the file named (see replaceNamedFile): a write that fails
// leaves whatever was there before, and removes only its own new file.

#include "platform/screenshot.h"

#include <png.h>

#include <vector>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/text.h"
#include "platform/video.h"

namespace platform {

std::string saveScreenshot(const Video& video, const std::filesystem::path& file) {
    const std::vector<uint32_t> picture = video.shownPicture();
    std::vector<uint8_t> rgb;
    rgb.reserve(picture.size() * 3);
    for (uint32_t p : picture) {
        rgb.push_back(p >> 16 & 0xFF);
        rgb.push_back(p >> 8 & 0xFF);
        rgb.push_back(p & 0xFF);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = video.width();
    image.height = video.height();
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr))
        return "cannot save the screenshot " + file.string() + ": " + image.message;
    std::vector<uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr))
        return "cannot save the screenshot " + file.string() + ": " + image.message;
    png.resize(size);
    try {
        replaceNamedFile(file, png);
    } catch (const PlatformFailure& failure) {
        return "cannot save the screenshot " + file.string() + ": " + failure.reason();
    }
    return "";
}

std::string screenText(const Text& text) {
    std::string out;
    for (int row = 1; row <= Text::Rows; ++row) {
        std::string line = cp437ToUtf8(text.gridRow(row));
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

std::string saveScreenText(const Text& text, const std::filesystem::path& file) {
    const std::string content = screenText(text);
    try {
        replaceNamedFile(
            file, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    } catch (const PlatformFailure& failure) {
        return "cannot write the screen text " + file.string() + ": " + failure.reason();
    }
    return "";
}

} // namespace platform
