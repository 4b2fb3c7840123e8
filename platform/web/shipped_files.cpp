// The first visit's game directory.

#include "platform/web/shipped_files.h"

#include <algorithm>

#include "platform/failure.h"

namespace platform {

std::vector<std::string> addShippedFiles(const std::filesystem::path& shipped,
                                         const std::filesystem::path& gameDirectory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(shipped, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    if (error) throw PlatformFailure("read shipped files", shipped.string(), error.message());
    std::sort(names.begin(), names.end());

    std::vector<std::string> copied;
    for (const std::string& name : names) {
        const std::filesystem::path target = gameDirectory / name;
        // Whatever stands under the name (even something that is not a file) is the player's.
        if (std::filesystem::symlink_status(target, error).type() !=
            std::filesystem::file_type::not_found)
            continue;
        std::filesystem::copy_file(shipped / name, target, error);
        if (error) throw PlatformFailure("copy shipped file", name, error.message());
        copied.push_back(name);
    }
    return copied;
}

} // namespace platform
