#pragma once
// Files in the game directory, always under the fixed names the game uses.

#include <cstdint>
#include <filesystem>
#include <span>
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
};

class Disk {
public:
    explicit Disk(std::filesystem::path gameDirectory);
    const std::filesystem::path& directory() const;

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
};

} // namespace platform
