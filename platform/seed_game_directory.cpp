// Seeding the game directory from the data directory.

#include "platform/seed_game_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/file_io.h"

namespace platform {

namespace {

// The run-time files, by the names the game opens them under, and the player's own among them,
// seeded once; the others are read-only, read from the data directory on every run.
constexpr std::array DataFiles{FLIPDOM_DATA_FILES};
constexpr std::array PlayerFiles{FLIPDOM_PLAYER_FILES};

bool isPlayerFile(const std::string& name) {
    return std::find(PlayerFiles.begin(), PlayerFiles.end(), name) != PlayerFiles.end();
}

// The largest run-time file the data directory may hold; the largest picture is some 60 KB.
constexpr std::size_t MaxDataFileBytes = 1 << 20;

struct DataFile {
    std::string name;
    std::string bytes;
};

// Why the last system call failed, in the system's words.
std::string systemReason() {
    return std::strerror(errno);
}

// One run-time file of the data directory, whole; only a regular file of sensible size counts
// (looked at before it is opened, so that no device is ever opened, and opened without
// blocking, so that a FIFO cannot hang the start).
DataFile readDataFile(int directory, const std::filesystem::path& data, const char* name) {
    auto fail = [&](const std::string& reason) {
        return PlatformFailure("read data file", (data / name).string(), reason);
    };
    struct stat status {};
    if (::fstatat(directory, name, &status, 0) == 0 && !S_ISREG(status.st_mode))
        throw fail("not a regular file");
    const FileDescriptor file(
        ::openat(directory, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || ::fstat(file.get(), &status) != 0) throw fail(systemReason());
    if (!S_ISREG(status.st_mode)) throw fail("not a regular file");
    try {
        return {name, readTextAtMost(file.get(), name, MaxDataFileBytes, Excess::Fails)};
    } catch (const PlatformFailure& failure) {
        throw fail(failure.reason());
    }
}

std::vector<DataFile> readDataFiles(const std::filesystem::path& data) {
    FileDescriptor directory;
    try {
        directory = openDirectory(data);
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("read data directory", data.string(), failure.reason());
    }
    std::vector<DataFile> files;
    files.reserve(DataFiles.size());
    for (const char* name : DataFiles) files.push_back(readDataFile(directory.get(), data, name));
    return files;
}

// Adds one file under its name, unless something took the name first (another start of the
// game, which put the same file there).
void addFile(int directory, const std::filesystem::path& game, const DataFile& file) {
    try {
        createNewFile(
            directory, file.name,
            std::span(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()));
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("seed game directory", (game / file.name).string(), failure.reason());
    }
}

// Adds to an existing directory the files it lacks. Anything under a file's name, even a
// dangling link, counts as there.
void addMissingFiles(const std::filesystem::path& game, const std::vector<DataFile>& files) {
    FileDescriptor directory;
    try {
        directory = openDirectory(game);
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("open game directory", game.string(), failure.reason());
    }
    for (const DataFile& file : files) {
        if (!isPlayerFile(file.name)) continue;
        struct stat status {};
        if (::fstatat(directory.get(), file.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (errno != ENOENT)
            throw PlatformFailure("seed game directory", (game / file.name).string(),
                                  systemReason());
        addFile(directory.get(), game, file);
    }
}

// Whether the game directory's file under the name holds exactly these bytes (a regular file,
// not a link).
bool holdsExactly(int directory, const DataFile& file) {
    const FileDescriptor copy(::openat(directory, file.name.c_str(),
                                       O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!copy || ::fstat(copy.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) != file.bytes.size())
        return false;
    try {
        return readTextAtMost(copy.get(), file.name, file.bytes.size(), Excess::Fails) ==
               file.bytes;
    } catch (const PlatformFailure&) {
        return false;
    }
}

// Earlier versions copied the read-only files into the game directory too. Such a copy is no
// longer read; one the same as the data directory's is removed, so nothing is lost, and one that
// differs (an older picture, or the player's own) is left as it is.
void removeSeededCopies(const std::filesystem::path& game, const std::vector<DataFile>& files) {
    FileDescriptor directory;
    try {
        directory = openDirectory(game);
    } catch (const PlatformFailure&) {
        return; // addMissingFiles has said why
    }
    for (const DataFile& file : files)
        if (!isPlayerFile(file.name) && holdsExactly(directory.get(), file))
            ::unlinkat(directory.get(), file.name.c_str(), 0);
}

// Takes the lock on the folder that holds the game directory, under which first runs make
// their directories one at a time; false when another start has held it for three seconds (a
// stopped one). The lock goes when the descriptor closes or the program ends.
bool lockParent(int parent) {
    for (int waited = 0; waited < 3000; waited += 10) {
        if (::flock(parent, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        ::usleep(10000);
    }
    return false;
}

// A first run fills its directory under a hidden name (".flipdom.XXXXXX") and renames it into
// place, holding the parent's lock all the while; a run killed before the rename leaves it
// behind. Under the lock no such directory belongs to a living run, so each one is a leftover.
void removeKilledFirstRuns(int parent, const std::filesystem::path& parentPath,
                           const std::string& hiddenPrefix) {
    const int copy = ::dup(parent);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!listing) {
        if (copy >= 0) ::close(copy);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() == hiddenPrefix.size() + 6 && name.starts_with(hiddenPrefix))
            leftovers.emplace_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : leftovers) {
        std::error_code ignored;
        std::filesystem::remove_all(parentPath / name, ignored);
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
    hidden += ".";
    FileDescriptor parent;
    try {
        parent = openDirectory(game.parent_path());
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("create game directory", game.string(), failure.reason());
    }
    if (lockParent(parent.get())) removeKilledFirstRuns(parent.get(), game.parent_path(), hidden);
    hidden += "XXXXXX";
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

void refuseDataDirectoryAsGameDirectory(const std::filesystem::path& data,
                                        const std::filesystem::path& game) {
    struct stat dataStatus {
    }, gameStatus{};
    if (::stat(data.c_str(), &dataStatus) != 0 || ::stat(game.c_str(), &gameStatus) != 0) return;
    if (dataStatus.st_dev == gameStatus.st_dev && dataStatus.st_ino == gameStatus.st_ino)
        throw PlatformFailure("use game directory", game.string(),
                              "it is the data directory the game was installed with, whose files "
                              "an install replaces; --dir DIR or XDG_DATA_HOME names another");
}

void seedGameDirectory(const std::filesystem::path& data, const std::filesystem::path& game) {
    refuseDataDirectoryAsGameDirectory(data, game);
    const std::vector<DataFile> files = readDataFiles(data);
    struct stat status {};
    if (::lstat(game.c_str(), &status) == 0) {
        addMissingFiles(game, files);
        removeSeededCopies(game, files);
    } else if (errno == ENOENT)
        createGameDirectory(game, files);
    else
        throw PlatformFailure("open game directory", game.string(), systemReason());
}

} // namespace platform
