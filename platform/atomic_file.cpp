// Whole-file writes through a unique temporary file and a rename (or a link, to keep a name).

#include "platform/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Writes all the bytes to the descriptor and syncs them; false with errno set on failure.
bool writeAllAndSync(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0;
}

// Makes the new name durable too; a directory that cannot be synced fails nothing.
void syncDirectory(const std::filesystem::path& directory) {
    const int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Gives the finished temporary file its name: rename replaces, link keeps what is there.
bool publish(const std::string& temporary, const std::filesystem::path& file,
             ExistingFile existing) {
    if (existing == ExistingFile::Replace) return ::rename(temporary.c_str(), file.c_str()) == 0;
    if (::link(temporary.c_str(), file.c_str()) != 0) return false;
    ::unlink(temporary.c_str());
    return true;
}

} // namespace

std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                    ExistingFile existing) {
    std::string leaf = ".";
    leaf += file.filename().string();
    leaf += ".XXXXXX";
    const std::string pattern = (file.parent_path() / leaf).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return lastError();
    const std::string temporary(name.data());
    bool ok = ::fchmod(fd, 0644) == 0 && writeAllAndSync(fd, bytes);
    std::error_code error = ok ? std::error_code() : lastError();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = lastError();
    }
    if (ok && !publish(temporary, file, existing)) {
        ok = false;
        error = lastError();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncDirectory(file.parent_path());
    return {};
}

} // namespace platform
