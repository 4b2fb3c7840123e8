#include "work_directory.h"

#include <sys/stat.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/printable.h"

namespace soak {
namespace {

constexpr std::size_t LongestQuotedPath = 1000;

// Why the directory cannot serve, in words; empty when it opens.
std::string directoryProblem(const std::filesystem::path& directory) {
    try {
        platform::openDirectory(directory);
        return "";
    } catch (const platform::PlatformFailure& failure) {
        return failure.reason();
    }
}

std::invalid_argument badDirectory(const char* option, const std::filesystem::path& directory,
                                   const std::string& reason) {
    return std::invalid_argument(std::string(option) + " " +
                                 platform::printable(directory.string(), LongestQuotedPath) + ": " +
                                 reason);
}

} // namespace

void requireDataDirectory(const std::filesystem::path& data) {
    if (const std::string problem = directoryProblem(data); !problem.empty())
        throw badDirectory("--data", data, problem);
}

std::filesystem::path prepareWorkDirectory(const std::filesystem::path& work) {
    if (work.empty()) {
        std::error_code error;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        std::filesystem::path made =
            temporary / ("flipdom-soak-" + std::to_string(std::random_device{}()));
        if (!error) std::filesystem::create_directory(made, error);
        if (error)
            throw std::runtime_error("cannot make a work directory in " + temporary.string() +
                                     ": " + error.message());
        return made;
    }
    std::error_code error;
    std::filesystem::create_directories(work, error);
    struct stat info {};
    // A folder that could not be made says why; one that is there and no directory, what it is.
    if (error && ::stat(work.c_str(), &info) != 0)
        throw badDirectory("--work", work, "cannot be made: " + error.message());
    if (const std::string problem = directoryProblem(work); !problem.empty())
        throw badDirectory("--work", work, problem);
    if (::lstat((work / "game").c_str(), &info) == 0)
        throw badDirectory("--work", work,
                           "it holds the game directory of an earlier soak, which is never "
                           "overwritten: remove " +
                               (work / "game").string() + " or name another --work");
    return work;
}

} // namespace soak
