// The disk: record files, whole-file reads and the integer text files of the game directory.

#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/text.h"

namespace platform {

namespace {

// Why the last system call failed, in the system's words.
std::string systemReason() {
    return std::strerror(errno);
}

// Writes the whole text to a new file and waits until it is on the disk; false on any failure,
// with errno telling why and no new file left behind.
bool writeDurably(const std::filesystem::path& file, const std::string& text) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    bool ok = left == 0 && ::fsync(fd) == 0;
    int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(file.c_str());
        if (saved != 0) errno = saved;
    }
    return ok;
}

// Makes a rename in the directory durable too; a directory that cannot be synced is no failure
// of the write itself.
void syncDirectory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Splits the integer text of a file: blanks and line ends before a number are skipped, and a
// blank, a comma or a line end (or the end of the file) ends it. A DOS end-of-file mark
// (Ctrl+Z) ends the file.
class IntegerReader {
  public:
    IntegerReader(std::string_view name, std::string text) : name_(name), text_(std::move(text)) {
        const std::size_t mark = text_.find('\x1a');
        if (mark != std::string::npos) text_.resize(mark);
    }

    int16_t next(int index, int count) {
        while (at_ < text_.size() && isSeparator(text_[at_], false)) ++at_;
        if (at_ == text_.size())
            fail("the file ends after " + std::to_string(index) + " of " + std::to_string(count) +
                 " numbers");
        const std::size_t start = at_;
        while (at_ < text_.size() && !isSeparator(text_[at_], true)) ++at_;
        const std::string token = text_.substr(start, at_ - start);
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
        if (at_ < text_.size() && text_[at_] == ',') ++at_;
        return parse(token, index + 1);
    }

  private:
    static bool isSeparator(char c, bool commaToo) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || (commaToo && c == ',');
    }

    int16_t parse(const std::string& token, int position) const {
        const std::string where = "number " + std::to_string(position);
        if (token.empty()) fail(where + " is missing (two commas in a row)");
        std::size_t i = token[0] == '-' || token[0] == '+' ? 1 : 0;
        if (i == token.size()) fail(where + " \"" + token + "\" is not an integer");
        long value = 0;
        for (; i < token.size(); ++i) {
            if (token[i] < '0' || token[i] > '9')
                fail(where + " \"" + token + "\" is not an integer");
            value = std::min(value * 10 + (token[i] - '0'), 100000L);
        }
        if (token[0] == '-') value = -value;
        if (value < -32768 || value > 32767)
            fail(where + " \"" + token + "\" is not in -32768..32767");
        return static_cast<int16_t>(value);
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw PlatformFailure("read integers", std::string(name_), reason);
    }

    std::string_view name_;
    std::string text_;
    std::size_t at_ = 0;
};

} // namespace

RecordFile::RecordFile(std::unique_ptr<std::FILE, Closer> file, std::string name, int recordLength)
    : file_(std::move(file)), name_(std::move(name)), recordLength_(recordLength) {}

void RecordFile::read(int recordNumber, std::span<uint8_t> into) {
    if (recordNumber < 1)
        throw PlatformFailure("read record", name_,
                              "record " + std::to_string(recordNumber) + " does not exist");
    const long offset = static_cast<long>(recordNumber - 1) * recordLength_;
    const std::size_t wanted = std::min<std::size_t>(into.size(), recordLength_);
    if (std::fseek(file_.get(), offset, SEEK_SET) != 0)
        throw PlatformFailure("read record", name_, systemReason());
    std::vector<uint8_t> record(wanted);
    const std::size_t got = std::fread(record.data(), 1, wanted, file_.get());
    if (std::ferror(file_.get())) throw PlatformFailure("read record", name_, systemReason());
    std::copy(record.begin(), record.begin() + got, into.begin());
}

Disk::Disk(std::filesystem::path gameDirectory) : directory_(std::move(gameDirectory)) {}

const std::filesystem::path& Disk::directory() const {
    return directory_;
}

std::filesystem::path Disk::pathOf(const char* operation, std::string_view name) const {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
        name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos)
        throw PlatformFailure(operation, "\"" + std::string(name) + "\"",
                              "not a plain file name in the game directory");
    return directory_ / std::string(name);
}

RecordFile Disk::openRecords(std::string_view name, int recordLength) {
    const std::filesystem::path path = pathOf("open record file", name);
    if (recordLength < 1)
        throw PlatformFailure("open record file", std::string(name), "bad record length");
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file && errno == ENOENT) file = std::fopen(path.c_str(), "w+b");
    if (!file) file = std::fopen(path.c_str(), "rb");
    if (!file) throw PlatformFailure("open record file", std::string(name), systemReason());
    return RecordFile(std::unique_ptr<std::FILE, RecordFile::Closer>(file), std::string(name),
                      recordLength);
}

std::vector<uint8_t> Disk::readBytes(std::string_view name) const {
    const std::filesystem::path path = pathOf("read file", name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlatformFailure("read file", std::string(name), systemReason());
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw PlatformFailure("read file", std::string(name), systemReason());
    return bytes;
}

std::vector<int16_t> Disk::readIntegers(std::string_view name, int count) const {
    std::vector<uint8_t> bytes;
    try {
        bytes = readBytes(name);
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("read integers", std::string(name), failure.reason());
    }
    IntegerReader reader(name, std::string(bytes.begin(), bytes.end()));
    std::vector<int16_t> values;
    for (int i = 0; i < count; ++i) values.push_back(reader.next(i, count));
    return values;
}

void Disk::writeIntegers(std::string_view name, std::span<const int16_t> values) const {
    const std::filesystem::path path = pathOf("write integers", name);
    std::string line;
    for (int16_t v : values) line += numberText(v);
    line += "\r\n";
    std::filesystem::path fresh = path;
    fresh += ".new";
    // The new file is written in full and on the disk before it takes the old one's name, so that
    // a crash or a full disk leaves either the old file or the new one, never a part of one.
    if (!writeDurably(fresh, line))
        throw PlatformFailure("write integers", std::string(name), systemReason());
    std::error_code error;
    std::filesystem::rename(fresh, path, error);
    if (error) {
        std::filesystem::remove(fresh, error);
        throw PlatformFailure("write integers", std::string(name), error.message());
    }
    syncDirectory(directory_);
}

} // namespace platform
