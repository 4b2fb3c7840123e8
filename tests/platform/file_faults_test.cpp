// Writes that fail after their new file exists: the disk fills while it is written, the sync
// fails, the rename fails. Each is made to happen by a failure injected into one system call;
// the old file must stay whole and the new one must be gone.
//
// The injection is a link-time seam: this program defines write, fsync and renameat itself, so
// that the platform code linked into it calls these, which pass every call on to the kernel
// except the one armed to fail.

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/screenshot.h"
#include "platform/video.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Call { None, Write, Sync, Rename };

std::atomic<Call> armed = Call::None;
int armedError = 0;

// Whether this call is the armed one; it then fails, and the next call of its kind does not.
bool failsNow(Call call) {
    Call expected = call;
    if (!armed.compare_exchange_strong(expected, Call::None)) return false;
    errno = armedError;
    return true;
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    if (failsNow(Call::Write)) return -1;
    return syscall(SYS_write, fd, buffer, size);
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
