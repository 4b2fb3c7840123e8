// Screenshots through libpng's simplified writer, and the text grid as UTF-8. Both are made in
// memory and written by replacing the file named (see replaceNamedFile): a write that fails
// leaves whatever was there before, and removes only its own new file.

#include "platform/screenshot.h"

#include <png.h>

#include <vector>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/screen_text.h"
#include "platform/text.h"
#include "platform/video.h"

namespace platform {

std::vector<uint8_t> encodePng(std::span<const uint32_t> pixels, PictureSize size) {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (uint32_t p : pixels) {
        rgb.push_back(p >> 16 & 0xFF);
        rgb.push_back(p >> 8 & 0xFF);
        rgb.push_back(p & 0xFF);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.width);
    image.height = static_cast<png_uint_32>(size.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_get_memory_size(image, bytes, 0, rgb.data(), 0, nullptr))
        throw PlatformFailure("encode picture", "PNG", image.message);
    std::vector<uint8_t> png(bytes);
    if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, rgb.data(), 0, nullptr))
        throw PlatformFailure("encode picture", "PNG", image.message);
    png.resize(bytes);
    return png;
}

std::string saveScreenshot(const Video& video, const std::filesystem::path& file) {
    try {
        replaceNamedFile(file, encodePng(video.shownPicture(), {video.width(), video.height()}));
    } catch (const PlatformFailure& failure) {
        return "cannot save the screenshot " + file.string() + ": " + failure.reason();
    }
    return "";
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
