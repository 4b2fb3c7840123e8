// Writes that fail after their new file exists: the disk fills while it is written, the sync
// fails, the rename fails. Each is made to happen by a failure injected into one system call;
// the old file must stay whole and the new one must be gone. And reads whose file changes
// between the look at its name and its opening.
//
// The injection is a link-time seam: this program defines write, fsync, renameat, read and openat
// itself, so that the platform code linked into it calls these, which pass every call on to
// the kernel except the one armed to fail (or, for openat, to change the file first).

// This program defines read itself: the optimised build's checked calls, which wrap read in
// an inline function of the C library's headers, are left out here.
#undef _FORTIFY_SOURCE

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/screenshot.h"
#include "platform/video.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Call { None, Write, Sync, Rename, Read };

std::atomic<Call> armed = Call::None;
int armedError = 0;

// Whether this call is the armed one; it then fails, and the next call of its kind does not.
bool failsNow(Call call) {
    Call expected = call;
    if (!armed.compare_exchange_strong(expected, Call::None)) return false;
    errno = armedError;
    return true;
}

// The reads a test allows before each further one fails (-1: no limit), so that a read that
// never ends fails instead.
std::atomic<int> readsLeft = -1;

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    if (failsNow(Call::Write)) return -1;
    return syscall(SYS_write, fd, buffer, size);
}

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    if (failsNow(Call::Read)) return -1;
    if (readsLeft >= 0 && readsLeft-- == 0) {
        readsLeft = 0;
        errno = EIO;
        return -1;
    }
    return syscall(SYS_read, fd, buffer, size);
}

extern "C" int fsync(int fd) {
    if (failsNow(Call::Sync)) return -1;
    return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int renameat(int fromDirectory, const char* from, int toDirectory,
                        const char* to) noexcept {
    if (failsNow(Call::Rename)) return -1;
    return static_cast<int>(syscall(SYS_renameat2, fromDirectory, from, toDirectory, to, 0));
}

namespace {

// Run by the next openat, before the kernel's: a change to the file between the look at its
// name and its opening.
std::function<void()> beforeOpen;

} // namespace

extern "C" int openat(int directory, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list rest;
        va_start(rest, flags);
        mode = static_cast<mode_t>(va_arg(rest, unsigned));
        va_end(rest);
    }
    if (beforeOpen) std::exchange(beforeOpen, nullptr)();
    return static_cast<int>(syscall(SYS_openat, directory, path, flags, mode));
}

// The same call as the optimised build's checked buffer calls (_FORTIFY_SOURCE) make it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name for it
extern "C" int __openat_2(int directory, const char* path, int flags) {
    return openat(directory, path, flags);
}

namespace {

using flipdom::test::TempDir;
namespace fs = std::filesystem;

struct Fault {
    const char* name;
    Call call;
    int error;
};

void PrintTo(const Fault& c, std::ostream* os) {
    *os << c.name;
}

// What is written: the settings file through the disk, or a screenshot.
struct Writer {
    const char* name;
    std::string file;
    // Writes the file anew; the message of its failure, empty when it succeeded.
    std::function<std::string(const TempDir&)> write;
};

void PrintTo(const Writer& c, std::ostream* os) {
    *os << c.name;
}

using FaultCase = std::tuple<Writer, Fault>;

class FileFaultTest : public testing::TestWithParam<FaultCase> {};

std::string caseName(const testing::TestParamInfo<FaultCase>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

} // namespace

TEST_P(FileFaultTest, LeavesTheOldFileWholeAndNoNewFile) {
    const auto& [writer, fault] = GetParam();
    TempDir dir;
    const std::string old = "the old file\r\n";
    dir.write(writer.file, old);

    armedError = fault.error;
    armed = fault.call;
    const std::string message = writer.write(dir);
    EXPECT_EQ(armed, Call::None) << "the write never made the call that was to fail";
    armed = Call::None;

    EXPECT_NE(
        message.find(std::string(std::strerror(fault.error)) + "; the old file is left as it was"),
        std::string::npos)
        << message;
    EXPECT_EQ(dir.read(writer.file), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{writer.file}) << "the new file is removed";
}

// Where no file stood before, the failed write leaves none, and speaks of no old file.
TEST_P(FileFaultTest, WithoutAnOldFileLeavesNoFileAndNamesNone) {
    const auto& [writer, fault] = GetParam();
    TempDir dir;
    armedError = fault.error;
    armed = fault.call;
    const std::string message = writer.write(dir);
    EXPECT_EQ(armed, Call::None) << "the write never made the call that was to fail";
    armed = Call::None;

    EXPECT_NE(message.find(std::strerror(fault.error)), std::string::npos) << message;
    EXPECT_EQ(message.find("old file"), std::string::npos) << message;
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FileFaultTest,
    testing::Combine(
        testing::Values(Writer{"Settings", "fdm.par",
                               [](const TempDir& dir) -> std::string {
                                   const std::array<int16_t, 15> values{1};
                                   try {
                                       platform::Disk(dir.path()).writeIntegers("fdm.par", values);
                                   } catch (const platform::PlatformFailure& failure) {
                                       return failure.what();
                                   }
                                   return "";
                               }},
                        Writer{"Screenshot", "shot.png",
                               [](const TempDir& dir) {
                                   const platform::Video video;
                                   return platform::saveScreenshot(video, dir.path() / "shot.png");
                               }}),
        testing::Values(Fault{"DiskFullWhileWriting", Call::Write, ENOSPC},
                        Fault{"SyncFails", Call::Sync, EIO},
                        Fault{"RenameFails", Call::Rename, EROFS})),
    caseName);

namespace {

// A socket bound under the name; closed, it stays there as a name no one can open.
void plantSocket(const fs::path& where) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(where.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, where.c_str());
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// The failure's reason when the file is read, or "read" when it was.
std::string readFailure(const TempDir& dir, const std::string& name) {
    try {
        const platform::FileDescriptor directory = platform::openDirectory(dir.path());
        platform::readRegularFile(directory.get(), name, 100, platform::Excess::Fails);
        return "read";
    } catch (const platform::PlatformFailure& failure) {
        return failure.reason();
    }
}

} // namespace

// A regular file when its name is looked at, something else by the time it is opened: the
// read fails, and says what lies there now.
TEST(FileChangesBeforeItsOpening, TheReadSaysWhatLiesThereNow) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
        std::string reason;
    };
    const Case cases[] = {
        {"a socket",
         [](const fs::path& file) {
             fs::remove(file);
             plantSocket(file);
         },
         "a socket, not a regular file"},
        {"a directory",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         "a directory, not a regular file"},
        {"a link to nothing",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_symlink("gone", file);
         },
         "a link to a file that does not exist"},
        {"gone", [](const fs::path& file) { fs::remove(file); }, std::strerror(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        dir.write("open.pos", "a book");
        const fs::path file = dir.path() / "open.pos";
        beforeOpen = [&] { c.change(file); };
        EXPECT_EQ(readFailure(dir, "open.pos"), c.reason);
        EXPECT_FALSE(beforeOpen) << "the read never opened the file";
        beforeOpen = nullptr;
    }
}

// A read interrupted by a signal is made again; the file's end that follows ends the read,
// although errno still says the earlier call was interrupted.
TEST(FileReadInterrupted, IsMadeAgainAndEndsAtTheFilesEnd) {
    const TempDir dir;
    dir.write("open.pos", "a book");
    armedError = EINTR;
    armed = Call::Read;
    readsLeft = 10;
    std::string got;
    try {
        const platform::FileDescriptor directory = platform::openDirectory(dir.path());
        const std::vector<uint8_t> bytes =
            platform::readRegularFile(directory.get(), "open.pos", 100, platform::Excess::Fails);
        got.assign(bytes.begin(), bytes.end());
    } catch (const platform::PlatformFailure& failure) {
        got = failure.what();
    }
    readsLeft = -1;
    EXPECT_EQ(armed, Call::None) << "the read never made the call that was to fail";
    armed = Call::None;
    EXPECT_EQ(got, "a book");
}
