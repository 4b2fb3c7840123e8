// Seeding the game directory from the data directory.

#include "platform/seed_game_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace platform {

namespace {

// The run-time files, by the names the game opens them under.
constexpr std::array DataFiles{FLIPDOM_DATA_FILES};

// The largest run-time file the data directory may hold; the largest picture is some 60 KB.
constexpr off_t MaxDataFileBytes = 1 << 20;

struct DataFile {
    std::string name;
    std::string bytes;
};

// Why the last system call failed, in the system's words.
std::string systemReason() {
    return std::strerror(errno);
}

// A file descriptor closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// One run-time file of the data directory, whole; only a regular file of sensible size counts
// (opened without blocking, so that a FIFO cannot hang the start).
DataFile readDataFile(int directory, const std::filesystem::path& data, const char* name) {
    auto fail = [&](const std::string& reason) {
        return PlatformFailure("read data file", (data / name).string(), reason);
    };
    Descriptor fd(::openat(directory, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) throw fail(systemReason());
    if (!S_ISREG(status.st_mode)) throw fail("not a regular file");
    if (status.st_size > MaxDataFileBytes) throw fail("larger than a run-time file can be");
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw fail(systemReason());
        if (got == 0) throw fail("the file shrank while it was read");
        done += static_cast<std::size_t>(got);
    }
    return {name, std::move(bytes)};
}

std::vector<DataFile> readDataFiles(const std::filesystem::path& data) {
    Descriptor directory(::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        throw PlatformFailure("read data directory", data.string(), systemReason());
    std::vector<DataFile> files;
    for (const char* name : DataFiles) files.push_back(readDataFile(directory.get(), data, name));
    return files;
}

// Writes all of `bytes` to the descriptor and syncs it; false with errno on failure.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put == 0) errno = EIO; // a write that makes no progress is a failing disk
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return ::fsync(fd) == 0;
}

// Renames `from` to `to` in the directory unless `to` exists; where the file system cannot
// rename that way, a hard link does the same. False with errno (EEXIST: something is there).
bool placeWithoutReplacing(int directory, const std::string& from, const std::string& to) {
    if (::renameat2(directory, from.c_str(), directory, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::linkat(directory, from.c_str(), directory, to.c_str(), 0) != 0) return false;
    ::unlinkat(directory, from.c_str(), 0);
    return true;
}

// A temporary file, open for writing, beside the file it will become.
struct Temporary {
    int fd;
    std::string name;
};

// Creates the temporary file exclusively, so that nothing planted under its name (a link above
// all) is ever opened. A descriptor of -1 (with errno) when none can be made.
Temporary createTemporary(int directory, const std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        Temporary temporary{-1, "." + name + "." + suffix};
        temporary.fd = ::openat(directory, temporary.name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (temporary.fd >= 0 || errno != EEXIST) return temporary;
    }
    errno = EEXIST;
    return {-1, ""};
}

// Adds one file under its name, unless something took the name first.
void addFile(int directory, const std::filesystem::path& game, const DataFile& file) {
    auto fail = [&] {
        return PlatformFailure("seed game directory", (game / file.name).string(), systemReason());
    };
    const Temporary temporary = createTemporary(directory, file.name);
    if (temporary.fd < 0) throw fail();
    bool ok = writeAll(temporary.fd, file.bytes);
    ok = ::close(temporary.fd) == 0 && ok;
    if (ok && placeWithoutReplacing(directory, temporary.name, file.name)) return;
    const int saved = errno;
    ::unlinkat(directory, temporary.name.c_str(), 0);
    if (saved == EEXIST) return; // another start of the game put it there meanwhile
    errno = saved;
    throw fail();
}

// Adds to an existing directory the files it lacks. Anything under a file's name, even a
// dangling link, counts as there.
void addMissingFiles(const std::filesystem::path& game, const std::vector<DataFile>& files) {
    Descriptor directory(::open(game.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        throw PlatformFailure("open game directory", game.string(), systemReason());
    for (const DataFile& file : files) {
        struct stat status {};
        if (::fstatat(directory.get(), file.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (errno != ENOENT)
            throw PlatformFailure("seed game directory", (game / file.name).string(),
                                  systemReason());
        addFile(directory.get(), game, file);
    }
}

// Creates the directories leading to `directory` that are missing, private to the player as
// the XDG base directory rules ask.
void makeParents(const std::filesystem::path& directory) {
    std::filesystem::path partial;
    for (const auto& part : directory) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            throw PlatformFailure("create directory", partial.string(), systemReason());
    }
}

// A new game directory: filled under a temporary name beside it, then renamed into place, so
// that it is never seen half made. Should another start of the game have made it meanwhile,
// the rename fails and the files it lacks are added to that one.
void createGameDirectory(const std::filesystem::path& game, const std::vector<DataFile>& files) {
    makeParents(game.parent_path());
    std::string hidden = ".";
    hidden += game.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (game.parent_path() / hidden).string();
    if (!::mkdtemp(pattern.data()))
        throw PlatformFailure("create game directory", game.string(), systemReason());
    const std::filesystem::path aside = pattern;
    try {
        addMissingFiles(aside, files);
    } catch (const PlatformFailure&) {
        std::error_code ignored;
        std::filesystem::remove_all(aside, ignored);
        throw;
    }
    // Renaming a directory never replaces anything but an empty directory.
    if (std::rename(aside.c_str(), game.c_str()) == 0) return;
    const int saved = errno;
    std::error_code ignored;
    std::filesystem::remove_all(aside, ignored);
    if (saved != EEXIST && saved != ENOTEMPTY) {
        errno = saved;
        throw PlatformFailure("create game directory", game.string(), systemReason());
    }
    addMissingFiles(game, files);
}

} // namespace

void seedGameDirectory(const std::filesystem::path& data, const std::filesystem::path& game) {
    const std::vector<DataFile> files = readDataFiles(data);
    struct stat status {};
    if (::lstat(game.c_str(), &status) == 0)
        addMissingFiles(game, files);
    else if (errno == ENOENT)
        createGameDirectory(game, files);
    else
        throw PlatformFailure("open game directory", game.string(), systemReason());
}

} // namespace platform
