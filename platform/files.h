#pragma once
// Files in the game directory, always under the fixed names the game uses. Each is met as
// hostile input (see file_io.h): only regular files are read, never past the bound of what the
// file can hold, and nothing is created or written through a link.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace platform {

// Waits, a bounded time, for the lock on a directory that writes of its files take turns
// under; false when another program holds it all that time. The lock goes with the
// directory's descriptor: closing it, or the end of the program holding it, releases it.
bool lockDirectory(int directory, int seconds);

// Removes the new files of earlier writes of `name` that were killed before their rename.
// Every writer makes such a file only while it holds the directory's lock, so under the lock
// each one found is a leftover.
void removeLeftovers(int directory, const std::string& name);

// A file of fixed-length records opened for random access, read-write where the file permits
// it, else read-only; created empty when missing, in the game directory itself (a link to a
// missing file is not followed: the game creates nothing through a link).
class RecordFile {
  public:
    // Reads record n (1-based) into `into` (at most the record length). Bytes beyond the end of
    // the file are not delivered: that part of `into` keeps what it held.
    void read(int recordNumber, std::span<uint8_t> into);

  private:
    friend class Disk;
    RecordFile(FileDescriptor file, std::string name, int recordLength);

    FileDescriptor file_;
    std::string name_;
    int recordLength_;
};

class Disk {
  public:
    explicit Disk(std::filesystem::path gameDirectory);
    const std::filesystem::path& directory() const;

    // From now on the files of these names (the read-only files the package ships, the
    // pictures) are read from the data directory instead: the game opens them by their plain
    // names as files of its directory as ever, and a fixed file reaches every player.
    void readOnlyFilesFrom(std::filesystem::path dataDirectory, std::vector<std::string> names);

    // While an input journal replays (see input_journal.h), the integer file `name` is read
    // and written in memory, starting from `text` as it was when the journal began (none: it
    // was missing); the file itself already holds what the replayed writes wrote. Until
    // endReplay().
    void replayFile(std::string name, std::optional<std::string> text);
    void endReplay();
    // An integer file's text as a journal keeps it; none when it is missing or cannot be read.
    std::optional<std::string> integerFileText(std::string_view name) const;

    // A name with a path separator or "..", which would reach outside the game directory, is a
    // PlatformFailure, like a file that can be neither opened nor created.
    RecordFile openRecords(std::string_view name, int recordLength);

    // The file's first `maxBytes` bytes (all of it when it is shorter); the rest is never read.
    // A missing file, or one that is not a regular file, is a PlatformFailure.
    std::vector<uint8_t> readBytes(std::string_view name, std::size_t maxBytes) const;

    // Reads `count` integers in sequence: each optionally preceded by blanks or line ends and
    // ended by a blank, a comma or a line end. A missing file, one that is not a regular file or
    // is longer than an integer file can sensibly be (IntegerFileMaxBytes), one that ends too
    // early, or a number that is not a 16-bit integer is a PlatformFailure.
    std::vector<int16_t> readIntegers(std::string_view name, int count) const;
    static constexpr std::size_t IntegerFileMaxBytes = 4096;

    // Writes the integers on one line in the number format, ended by CR LF, replacing the file
    // at once (see replaceFile): a reader sees the old file or the new one, and a program killed
    // at any moment leaves one of them. Writes of two games on one directory take turns under
    // a lock on the directory; the one that finds it held for WriteLockWaitSeconds (a stopped
    // game) writes nothing and returns the line that says so. Empty when written; a write that
    // fails is a PlatformFailure.
    std::string writeIntegers(std::string_view name, std::span<const int16_t> values) const;
    static constexpr int WriteLockWaitSeconds = 3;

  private:
    // The name itself, once it is known to be a plain name in the game directory.
    std::string checkedName(const char* operation, std::string_view name) const;
    FileDescriptor openGameDirectory(const char* operation, const std::string& name) const;
    // The game directory, or the data directory for a read-only file of it.
    const std::filesystem::path& directoryOf(const std::string& name) const;

    std::filesystem::path directory_;
    std::filesystem::path dataDirectory_;
    std::vector<std::string> readOnlyNames_;
    std::optional<std::string> replayedName_;
    mutable std::optional<std::string> replayedText_; // what the replayed writes wrote
};

} // namespace platform
