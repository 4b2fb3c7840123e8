#pragma once
// Files of the host, met as hostile input: any name may be a link, a FIFO, a device, a
// directory or gigabytes long. Every open here is non-blocking, only regular files are read,
// no read goes past the bound its caller gives, no file is created or written through a link,
// and a file is written by renaming a complete, synced, uniquely named new file over it, so
// that a reader sees the old file or the new one and never a part of either.
//
// Failures are PlatformFailures ("read file" or "write file", the name, the reason in words).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// An open file descriptor, closed by its owner.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();

  private:
    int fd_ = -1;
};

// What a file of this mode is, in words: "a FIFO (named pipe)", "a directory".
std::string kindOfFile(mode_t mode);

// Why a file of this mode cannot be read as data ("a directory, not a regular file"); empty for
// a regular file.
std::string notRegularReason(mode_t mode);

// The directory, opened to reach its files by name (following links: the directory is the
// user's choice). A failure's reason says what is wrong: "a FIFO (named pipe), not a
// directory", or the system's words ("Too many levels of symbolic links").
FileDescriptor openDirectory(const std::filesystem::path& path);

// What to do with a file longer than the bytes asked for.
enum class Excess {
    Fails,   // the file is damaged: a PlatformFailure saying how long it is
    Ignored, // only its first bytes matter; the rest is never read
};

// Whether a link under a name is followed to its file, or refused.
enum class Links { Followed, Refused };

// Opens `name` in the directory for reading without blocking; a missing file, one that is not a
// regular file, or one that cannot be opened is a PlatformFailure, and nothing but a regular
// file is ever opened. A link is followed unless refused ("a symbolic link"): reading through
// one can do no harm once the file behind it is known to be a regular file.
FileDescriptor openRegularFile(int directory, const std::string& name,
                               Links links = Links::Followed);

// Opens `name` in the directory for reading and writing where the file permits it, else for
// reading, without blocking. A missing file is created empty in the directory itself,
// exclusively: a link to a missing file is a PlatformFailure, never a file made elsewhere.
FileDescriptor openOrCreateRegularFile(int directory, const std::string& name);

// Reads from the current position to the end of the file, at most `maxBytes`.
std::vector<uint8_t> readAtMost(int fd, const std::string& name, std::size_t maxBytes,
                                Excess excess);
std::string readTextAtMost(int fd, const std::string& name, std::size_t maxBytes, Excess excess);

// The bytes of a regular file in the directory, at most `maxBytes` of them.
std::vector<uint8_t> readRegularFile(int directory, const std::string& name, std::size_t maxBytes,
                                     Excess excess);

// Every file is written whole or not at all, in the same way: the bytes go to a new file of a
// unique name beside it, created exclusively (so never through a link planted under that name),
// written and synced, which then takes the name; the directory is synced after. On any failure
// only the new file is removed.

// Replaces the file `name` of the directory with `bytes`. A link under `name` itself is
// replaced, not followed; a name held by a directory, device or FIFO is left alone and the
// write fails. A regular file's permissions pass to the new file (a 0600 file stays 0600).
void replaceFile(int directory, const std::string& name, std::span<const uint8_t> bytes);

// Adds the file `name` to the directory unless the name is taken: whatever holds it (a file, a
// dangling link, anything) stays as it is, and the result is false.
bool createNewFile(int directory, const std::string& name, std::span<const uint8_t> bytes);

// Replaces a file the user named: a link is followed to the file it names (a link to nothing
// is a failure), whose directory then gets the new file beside it.
void replaceNamedFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Whether `candidate` is a name replaceFile or createNewFile gives to a new file for `name`.
bool isTemporaryNameFor(const std::string& candidate, const std::string& name);

// Opens a file of records that are only ever added to, for appending, created (0644) when
// missing, without blocking. A link under the name is refused, as is anything but a regular
// file; read access, where the file grants it, comes too. A failure is a PlatformFailure
// ("append to file") whose reason reads after the file's name: "it is a symbolic link", "it is
// not a regular file", or the system's words.
FileDescriptor openForAppend(const std::filesystem::path& file);

// Makes the directory and every missing folder above it with `mode` (0700: the user's own);
// folders that are there stay as they are. A failure is a PlatformFailure ("make directory",
// the folder that could not be made).
void makeDirectories(const std::filesystem::path& path, mode_t mode);

// Makes a new name in the directory durable; a directory that cannot be synced fails nothing.
void syncDirectory(const std::filesystem::path& directory);

} // namespace platform
