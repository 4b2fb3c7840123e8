// The data directory beside the program and the player's game directory.

#include "platform/install_paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/failure.h"

namespace platform {

namespace {

// The running program itself, whatever name or link started it.
std::filesystem::path runningProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw PlatformFailure("find data directory", "/proc/self/exe", error.message());
    return program;
}

// An environment variable that holds an absolute path; anything else counts as unset, as the
// XDG base directory rules have it.
const char* absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

} // namespace

std::filesystem::path findDataDirectory() {
    const std::filesystem::path beside = runningProgram().parent_path();
    const std::filesystem::path inBuildTree = beside / FLIPDOM_BUILD_DATA_DIR;
    const std::filesystem::path installed =
        (beside / FLIPDOM_INSTALLED_DATA_DIR).lexically_normal();
    std::error_code error;
    for (const auto& candidate : {inBuildTree, installed})
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    throw PlatformFailure("find data directory", installed.string(),
                          "no such directory (nor " + inBuildTree.string() +
                              "); --data DIR names one");
}

std::vector<std::string> readOnlyDataFiles() {
    return {FLIPDOM_READ_ONLY_FILES};
}

std::filesystem::path playerGameDirectory() {
    if (const char* dataHome = absolutePathIn("XDG_DATA_HOME"))
        return std::filesystem::path(dataHome) / "flipdom";
    if (const char* home = absolutePathIn("HOME"))
        return std::filesystem::path(home) / ".local/share/flipdom";
    throw PlatformFailure("find game directory", "$XDG_DATA_HOME/flipdom",
                          "neither XDG_DATA_HOME nor HOME is set; --dir DIR names one");
}

} // namespace platform
