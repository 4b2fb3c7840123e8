#pragma once
// Files in the game directory, always under the fixed names the game uses.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file of fixed-length records opened for random access, read-write where the file permits
// it, else read-only; created empty when missing.
class RecordFile {
  public:
    // Reads record n (1-based) into `into` (at most the record length). Bytes beyond the end of
    // the file are not delivered: that part of `into` keeps what it held.
    void read(int recordNumber, std::span<uint8_t> into);

  private:
    friend class Disk;
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    RecordFile(std::unique_ptr<std::FILE, Closer> file, std::string name, int recordLength);

    std::unique_ptr<std::FILE, Closer> file_;
    std::string name_;
    int recordLength_;
};

class Disk {
  public:
    explicit Disk(std::filesystem::path gameDirectory);
    const std::filesystem::path& directory() const;

    // A name with a path separator or "..", which would reach outside the game directory, is a
    // PlatformFailure, like a file that can be neither opened nor created.
    RecordFile openRecords(std::string_view name, int recordLength);

    // The whole file; a missing or unreadable file is a PlatformFailure.
    std::vector<uint8_t> readBytes(std::string_view name) const;

    // Reads `count` integers in sequence: each optionally preceded by blanks or line ends and
    // ended by a blank, a comma or a line end. A missing file, one that ends too early, or a
    // number that is not a 16-bit integer is a PlatformFailure.
    std::vector<int16_t> readIntegers(std::string_view name, int count) const;

    // Writes the integers on one line in the number format, ended by CR LF. The file is replaced
    // atomically: written anew beside the old one, then renamed over it.
    void writeIntegers(std::string_view name, std::span<const int16_t> values) const;

  private:
    std::filesystem::path pathOf(const char* operation, std::string_view name) const;

    std::filesystem::path directory_;
};

} // namespace platform
