// games.ggf: records appended through a descriptor of a regular file of the game directory.

#include "platform/game_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/failure.h"
#include "platform/file_io.h"

namespace platform {
namespace {

constexpr const char* FileName = "games.ggf";

std::string systemReason() {
    return std::strerror(errno);
}

// A file that does not end its last line (damaged, or cut short) gets a line end before the
// record, so that the record starts on a line of its own.
bool endsMidLine(int fd, off_t size) {
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

// Why the text could not be appended, or empty when it is on the disk. A write that the disk
// takes only in part is taken back, so that the file holds the whole record or none of it.
std::string appendWhole(const std::filesystem::path& file, std::string_view record) {
    FileDescriptor open;
    try {
        open = openForAppend(file);
    } catch (const PlatformFailure& failure) {
        return failure.reason();
    }
    struct stat before {};
    if (::fstat(open.get(), &before) != 0) return systemReason();
    std::string text = endsMidLine(open.get(), before.st_size) ? "\n" : "";
    text.append(record);
    text += '\n';
    ssize_t written;
    do written = ::write(open.get(), text.data(), text.size());
    while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(text.size())) {
        std::string why = written < 0 ? systemReason() : "the disk took only part of it";
        struct stat after {};
        // The part written is taken back; if even that fails, the reader skips the broken tail.
        if (written > 0 && ::fstat(open.get(), &after) == 0 &&
            after.st_size == before.st_size + written &&
            ::ftruncate(open.get(), before.st_size) != 0)
            return why + ", and its part could not be taken back";
        return why;
    }
    if (::fsync(open.get()) != 0) return systemReason();
    return "";
}

} // namespace

GameArchive::GameArchive(const std::filesystem::path& gameDirectory)
    : file_(gameDirectory / FileName) {}

void GameArchive::keep(std::string_view record) {
    ++gamesEnded_;
    if (!enabled_) return;
    std::error_code ignored;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file_, ignored));
    const std::string why = appendWhole(file_, record);
    if (why.empty()) {
        if (!existed) syncDirectory(file_.parent_path());
        return;
    }
    if (failures_++ == 0) firstReason_ = why;
}

std::string GameArchive::exitLine() const {
    if (failures_ == 0) return "";
    const std::string games =
        failures_ == 1 ? "the game was" : std::to_string(failures_) + " games were";
    return std::string(FileName) + ": " + games + " not recorded: " + firstReason_;
}

std::string GameArchive::timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    if (std::strftime(text, sizeof text, "%Y.%m.%d_%H:%M:%S.%Z", &local) == 0) return "";
    return text;
}

} // namespace platform
