// The screenshot key's two files: encoded in memory, then written whole under free names.

#include "platform/screenshot_key.h"

#include <png.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/sharp_scale.h"
#include "platform/video.h"

namespace platform {

namespace {

// A PNG of 0xRRGGBB pixels, as bytes; empty when libpng refuses.
std::string encodePng(const std::vector<uint32_t>& pixels, PictureSize size) {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (uint32_t p : pixels) {
        rgb.push_back(p >> 16 & 0xFF);
        rgb.push_back(p >> 8 & 0xFF);
        rgb.push_back(p & 0xFF);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.width;
    image.height = size.height;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_get_memory_size(image, bytes, 0, rgb.data(), 0, nullptr)) return {};
    std::string png(bytes, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, rgb.data(), 0, nullptr))
        return {};
    png.resize(bytes);
    return png;
}

// The 4:3 copy's name ends in its size.
const std::string ScaledSuffix = std::string("-")
                                     .append(std::to_string(ScaledShotWidth))
                                     .append("x")
                                     .append(std::to_string(ScaledShotHeight));

// "flipdom-2024-05-31-134502", with "-2", "-3", ... for later shots in the same second.
std::string baseName(const std::tm& time, int number) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &time);
    std::string name = std::string("flipdom-") + stamp;
    if (number > 1) name.append("-").append(std::to_string(number));
    return name;
}

// The folder, made when missing; anything but a real folder there (a link included) is refused.
std::string prepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder)))
        return "cannot save in " + folder.string() + ": it is not a folder";
    return "";
}

} // namespace

SavedScreenshots saveScreenshotPair(const Video& video, const std::filesystem::path& gameDirectory,
                                    const std::tm& localTime) {
    const PictureSize size{video.width(), video.height()};
    const std::vector<uint32_t> picture = video.shownPicture();
    const std::string exact = encodePng(picture, size);
    const PictureSize scaledSize{ScaledShotWidth, ScaledShotHeight};
    const std::string scaled = encodePng(sharpScaled(picture, size, scaledSize), scaledSize);
    if (exact.empty() || scaled.empty()) return {{}, {}, "cannot encode the screenshot"};
    const std::filesystem::path folder = gameDirectory / "screenshots";
    if (std::string error = prepareFolder(folder); !error.empty()) return {{}, {}, error};
    for (int number = 1; number <= 100; ++number) {
        const std::string base = baseName(localTime, number);
        SavedScreenshots saved{folder / (base + ".png"), folder / (base + ScaledSuffix + ".png"),
                               ""};
        std::error_code error = writeFileAtomically(saved.exact, exact, ExistingFile::Keep);
        if (error == std::errc::file_exists) continue;
        if (!error) {
            error = writeFileAtomically(saved.scaled, scaled, ExistingFile::Keep);
            if (!error) return saved;
            std::error_code ignored;
            std::filesystem::remove(saved.exact, ignored);
            if (error == std::errc::file_exists) continue;
        }
        return {
            {}, {}, "cannot save the screenshot in " + folder.string() + ": " + error.message()};
    }
    return {{}, {}, "cannot save the screenshot in " + folder.string() + ": too many this second"};
}

std::tm localTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace platform
