// The screenshot key's two files: encoded in memory, then each written whole as a new file under
// a free name.

#include "platform/screenshot_key.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/screenshot.h"
#include "platform/sharp_scale.h"
#include "platform/video.h"

namespace platform {

namespace {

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
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
    if (!std::filesystem::is_directory(status))
        return "cannot save in " + folder.string() + ": " +
               (error ? error.message() : "it is not a folder");
    return "";
}

struct NamedBytes {
    const std::string& name;
    const std::vector<uint8_t>& bytes;
};

// Both files as new files of the directory, or neither: false when either name is taken.
bool createPair(int directory, const NamedBytes& first, const NamedBytes& second) {
    if (!createNewFile(directory, first.name, first.bytes)) return false;
    bool created = false;
    try {
        created = createNewFile(directory, second.name, second.bytes);
    } catch (const PlatformFailure&) {
        ::unlinkat(directory, first.name.c_str(), 0);
        throw;
    }
    if (!created) ::unlinkat(directory, first.name.c_str(), 0);
    return created;
}

} // namespace

SavedScreenshots saveScreenshotPair(const Video& video, const std::filesystem::path& gameDirectory,
                                    const std::tm& localTime) {
    const PictureSize size{video.width(), video.height()};
    const std::vector<uint32_t> picture = video.shownPicture();
    const PictureSize scaledSize{ScaledShotWidth, ScaledShotHeight};
    std::vector<uint8_t> exact, scaled;
    try {
        exact = encodePng(picture, size);
        scaled = encodePng(sharpScaled(picture, size, scaledSize), scaledSize);
    } catch (const PlatformFailure&) {
        return {{}, {}, "cannot encode the screenshot"};
    }
    const std::filesystem::path folder = gameDirectory / "screenshots";
    if (std::string error = prepareFolder(folder); !error.empty()) return {{}, {}, error};
    try {
        const FileDescriptor directory = openDirectory(folder);
        for (int number = 1; number <= 100; ++number) {
            const std::string base = baseName(localTime, number);
            const std::string exactName = base + ".png", scaledName = base + ScaledSuffix + ".png";
            if (createPair(directory.get(), {exactName, exact}, {scaledName, scaled}))
                return {folder / exactName, folder / scaledName, ""};
        }
    } catch (const PlatformFailure& failure) {
        return {
            {}, {}, "cannot save the screenshot in " + folder.string() + ": " + failure.reason()};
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
