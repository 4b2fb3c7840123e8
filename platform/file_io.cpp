// Reading, appending to and writing the host's files without trusting what lies under a name.

#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include "platform/failure.h"

namespace platform {

namespace {

constexpr const char* ReadFile = "read file";
constexpr const char* WriteFile = "write file";
constexpr const char* AppendFile = "append to file";

// Why the last system call failed, in the system's words.
std::string systemReason(int error) {
    return std::strerror(error);
}

// Why `name` could not be opened: what lies under the name when that is the cause, else the
// system's reason.
std::string openFailureReason(int directory, const std::string& name, int error) {
    struct stat info {};
    if (::fstatat(directory, name.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode))
        return notRegularReason(info.st_mode);
    if (error == ENOENT && ::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(info.st_mode))
        return "a link to a file that does not exist";
    return systemReason(error);
}

// The file behind an open descriptor must be a regular file.
FileDescriptor requireRegular(FileDescriptor file, const char* operation, const std::string& name) {
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throw PlatformFailure(operation, name, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw PlatformFailure(operation, name, notRegularReason(info.st_mode));
    return file;
}

// Eight random hexadecimal digits, so that no one can guess the name of a new file in advance.
std::string randomTag() {
    static std::random_device device;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(device()));
    return tag;
}

std::string temporaryName(const std::string& name) {
    return "." + name + "." + randomTag() + ".tmp";
}

// A new file for `name`, created exclusively: O_EXCL fails on any existing name, a link
// included, so nothing planted under the new name is ever written through.
std::pair<FileDescriptor, std::string> createTemporary(int directory, const std::string& name,
                                                       mode_t permissions) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = temporaryName(name);
        const int fd = ::openat(directory, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        if (fd >= 0) return {FileDescriptor(fd), std::move(temporary)};
        if (errno != EEXIST)
            throw PlatformFailure(WriteFile, name,
                                  "no new file can be made beside it: " + systemReason(errno));
    }
    throw PlatformFailure(WriteFile, name, "no unused name for a new file beside it");
}

// Writes every byte and waits until they are on the disk; errno tells why when it fails.
bool writeAndSync(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0;
}

// What lies under a name about to be replaced: nothing, a link, or a regular file, whose
// permissions the new file takes over (a file the user made private stays private).
struct Replaced {
    bool exists = false;
    std::optional<mode_t> permissions;
};

// A name may be replaced when nothing lies under it, or a regular file, or a link (which is
// replaced, never followed).
Replaced requireReplaceable(int directory, const std::string& name) {
    struct stat info {};
    if (::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if (S_ISLNK(info.st_mode)) return {true, std::nullopt};
    if (!S_ISREG(info.st_mode))
        throw PlatformFailure(WriteFile, name,
                              notRegularReason(info.st_mode) + ", so it is left as it is");
    return {true, info.st_mode & 0777};
}

// The bytes written whole into a new file for `name`, closed; its name. A failure removes it.
// The new file has the permissions given, else the usual 0644 less the umask.
std::string writeTemporary(int directory, const std::string& name, std::span<const uint8_t> bytes,
                           std::optional<mode_t> permissions = std::nullopt) {
    auto [file, temporary] = createTemporary(directory, name, permissions.value_or(0644));
    // The umask may have taken some away. A file system that keeps no permissions refuses this;
    // the file is written all the same.
    if (permissions) ::fchmod(file.get(), *permissions);
    const bool written = writeAndSync(file.get(), bytes);
    const int writeError = errno;
    const bool closed = ::close(file.release()) == 0;
    const int closeError = errno;
    if (written && closed) return temporary;
    ::unlinkat(directory, temporary.c_str(), 0);
    throw PlatformFailure(WriteFile, name, systemReason(written ? closeError : writeError));
}

// Gives the new file the name unless the name is taken; where the file system cannot rename
// that way, or a C library that has no such rename (the browser's), a hard link does the same.
// False with errno (EEXIST: the name is taken).
bool placeWithoutReplacing(int directory, const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(directory, from.c_str(), directory, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (::linkat(directory, from.c_str(), directory, to.c_str(), 0) != 0) return false;
    ::unlinkat(directory, from.c_str(), 0);
    return true;
}

// Reads from the current position to the end of the file, at most `maxBytes`. A regular
// file's size is known, so its buffer is made that large at once; any other file's buffer grows
// as its bytes come.
template <class Bytes>
Bytes readUpTo(int fd, const std::string& name, std::size_t maxBytes, Excess excess) {
    // One byte more than allowed tells a file that is too long from one that just fits.
    const std::size_t wanted = excess == Excess::Fails ? maxBytes + 1 : maxBytes;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const std::size_t first = sized ? static_cast<std::size_t>(info.st_size) + 1 : 65536;
    Bytes bytes(std::min(wanted, first), 0);
    std::size_t at = 0;
    for (;;) {
        if (at == bytes.size()) {
            if (at == wanted) break;
            bytes.resize(std::min(wanted, 2 * at));
        }
        const ssize_t got =
            ::read(fd, reinterpret_cast<char*>(bytes.data()) + at, bytes.size() - at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw PlatformFailure(ReadFile, name, systemReason(errno));
        if (got == 0) break;
        at += static_cast<std::size_t>(got);
    }
    if (at > maxBytes)
        throw PlatformFailure(ReadFile, name,
                              "longer than the " + std::to_string(maxBytes) +
                                  " bytes such a file may hold");
    bytes.resize(at);
    return bytes;
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::string kindOfFile(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "a file of an unknown kind";
}

std::string notRegularReason(mode_t mode) {
    return S_ISREG(mode) ? "" : kindOfFile(mode) + ", not a regular file";
}

// O_DIRECTORY refuses anything else before it is opened, so a FIFO or a device under the name
// is never waited on or set going; the failure then says what it is.
FileDescriptor openDirectory(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) return FileDescriptor(fd);
    const int error = errno;
    struct stat info {};
    std::string reason = systemReason(error);
    if (error == ENOTDIR && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
        reason = kindOfFile(info.st_mode) + ", not a directory";
    throw PlatformFailure("open directory", path.string(), reason);
}

// The name is looked at before it is opened, so that a device is never opened at all (opening
// some has effects of its own); the open itself does not block, and what it opened is looked
// at again, since the name may have changed in between.
FileDescriptor openRegularFile(int directory, const std::string& name, Links links) {
    const bool follow = links == Links::Followed;
    struct stat info {};
    if (::fstatat(directory, name.c_str(), &info, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(info.st_mode))
        throw PlatformFailure(ReadFile, name,
                              S_ISLNK(info.st_mode) ? "a symbolic link"
                                                    : notRegularReason(info.st_mode));
    const int fd =
        ::openat(directory, name.c_str(),
                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        throw PlatformFailure(ReadFile, name,
                              !follow && errno == ELOOP
                                  ? "a symbolic link"
                                  : openFailureReason(directory, name, errno));
    return requireRegular(FileDescriptor(fd), ReadFile, name);
}

FileDescriptor openOrCreateRegularFile(int directory, const std::string& name) {
    constexpr int Flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Twice at most: a file another program creates between our two attempts is then opened.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat info {};
        if (::fstatat(directory, name.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode))
            throw PlatformFailure(ReadFile, name, notRegularReason(info.st_mode));
        int fd = ::openat(directory, name.c_str(), O_RDWR | Flags);
        if (fd < 0 && errno != ENOENT) fd = ::openat(directory, name.c_str(), O_RDONLY | Flags);
        if (fd >= 0) return requireRegular(FileDescriptor(fd), ReadFile, name);
        if (errno != ENOENT)
            throw PlatformFailure(ReadFile, name, openFailureReason(directory, name, errno));
        fd =
            ::openat(directory, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | Flags, 0644);
        if (fd >= 0) return FileDescriptor(fd);
        if (errno != EEXIST)
            throw PlatformFailure(ReadFile, name, "cannot be created: " + systemReason(errno));
        if (::fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(info.st_mode))
            throw PlatformFailure(ReadFile, name,
                                  "a link to a file that does not exist; the game creates its "
                                  "files only in its own directory, never through a link");
    }
    throw PlatformFailure(ReadFile, name, "comes and goes while it is opened");
}

std::vector<uint8_t> readAtMost(int fd, const std::string& name, std::size_t maxBytes,
                                Excess excess) {
    return readUpTo<std::vector<uint8_t>>(fd, name, maxBytes, excess);
}

std::string readTextAtMost(int fd, const std::string& name, std::size_t maxBytes, Excess excess) {
    return readUpTo<std::string>(fd, name, maxBytes, excess);
}

std::vector<uint8_t> readRegularFile(int directory, const std::string& name, std::size_t maxBytes,
                                     Excess excess) {
    const FileDescriptor file = openRegularFile(directory, name);
    return readAtMost(file.get(), name, maxBytes, excess);
}

// The one way a file is written: a new file beside the target, then a rename over it.
void replaceFile(int directory, const std::string& name, std::span<const uint8_t> bytes) {
    const Replaced replaced = requireReplaceable(directory, name);
    try {
        const std::string temporary = writeTemporary(directory, name, bytes, replaced.permissions);
        if (::renameat(directory, temporary.c_str(), directory, name.c_str()) != 0) {
            const std::string reason = openFailureReason(directory, name, errno);
            ::unlinkat(directory, temporary.c_str(), 0);
            throw PlatformFailure(WriteFile, name, reason);
        }
    } catch (const PlatformFailure& failure) {
        if (!replaced.exists) throw;
        throw PlatformFailure(WriteFile, name,
                              failure.reason() + "; the old file is left as it was");
    }
    // The rename itself is made durable too; a directory that cannot be synced is no failure
    // of the write.
    ::fsync(directory);
}

// The same new file, given a name that nothing holds yet.
bool createNewFile(int directory, const std::string& name, std::span<const uint8_t> bytes) {
    const std::string temporary = writeTemporary(directory, name, bytes);
    if (placeWithoutReplacing(directory, temporary, name)) {
        ::fsync(directory);
        return true;
    }
    const int error = errno;
    ::unlinkat(directory, temporary.c_str(), 0);
    if (error == EEXIST) return false;
    throw PlatformFailure(WriteFile, name, systemReason(error));
}

void replaceNamedFile(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::filesystem::path target = file;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
        target = std::filesystem::canonical(file, error);
        if (error)
            throw PlatformFailure(WriteFile, file.string(), "a link to a file that does not exist");
    }
    if (!target.has_filename())
        throw PlatformFailure(WriteFile, file.string(), "names a directory, not a file");
    try {
        const FileDescriptor directory =
            openDirectory(target.has_parent_path() ? target.parent_path() : ".");
        replaceFile(directory.get(), target.filename().string(), bytes);
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure(WriteFile, file.string(), failure.reason());
    }
}

bool isTemporaryNameFor(const std::string& candidate, const std::string& name) {
    const std::string_view c(candidate);
    const std::size_t prefix = name.size() + 2, tag = 8;
    if (c.size() != prefix + tag + 4 || c[0] != '.' || c.substr(1, name.size()) != name ||
        c[prefix - 1] != '.' || !c.ends_with(".tmp"))
        return false;
    return c.substr(prefix, tag).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The name is looked at first, so that a FIFO or a device is never opened; O_NOFOLLOW refuses
// a link and O_NONBLOCK keeps anything but a regular file that takes the name in between from
// being waited on before it is seen for what it is.
FileDescriptor openForAppend(const std::filesystem::path& file) {
    constexpr int Flags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // (A directory is harmless to open; its open fails in the system's words.)
    struct stat before {};
    if (::lstat(file.c_str(), &before) == 0 && !S_ISREG(before.st_mode) && !S_ISDIR(before.st_mode))
        throw PlatformFailure(AppendFile, file.string(),
                              S_ISLNK(before.st_mode) ? "it is a symbolic link"
                                                      : "it is not a regular file");
    int fd = ::open(file.c_str(), O_RDWR | Flags, 0644);
    if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_WRONLY | Flags, 0644);
    if (fd < 0)
        throw PlatformFailure(AppendFile, file.string(),
                              errno == ELOOP ? "it is a symbolic link" : systemReason(errno));
    FileDescriptor open(fd);
    struct stat info {};
    if (::fstat(open.get(), &info) != 0)
        throw PlatformFailure(AppendFile, file.string(), systemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw PlatformFailure(AppendFile, file.string(), "it is not a regular file");
    return open;
}

// Each missing folder from the top down, so that every one made gets the mode.
void makeDirectories(const std::filesystem::path& path, mode_t mode) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : path) {
        made /= part;
        if (::mkdir(made.c_str(), mode) == 0 || errno == EEXIST) continue;
        throw PlatformFailure("make directory", made.string(), systemReason(errno));
    }
}

void syncDirectory(const std::filesystem::path& directory) {
    const int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace platform
