// The disk: record files, whole-file reads and the integer text files of the game directory.

#include "platform/files.h"

#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "platform/text.h"

namespace platform {

namespace {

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
        const std::string_view digits =
            std::string_view(token).substr(token[0] == '-' || token[0] == '+' ? 1 : 0);
        if (digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            fail(where + " \"" + token + "\" is not an integer");
        // Held at 100000 as it grows: past the range either way, and no overflow.
        long value = 0;
        for (char digit : digits) value = std::min(value * 10 + (digit - '0'), 100000L);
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

bool lockDirectory(int directory, int seconds) {
    constexpr int StepMilliseconds = 10;
    for (int waited = 0;; waited += StepMilliseconds) {
        if (::flock(directory, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true; // no locks here: go on without
        if (waited >= seconds * 1000) return false;
        ::usleep(StepMilliseconds * 1000);
    }
}

void removeLeftovers(int directory, const std::string& name) {
    const int copy = ::dup(directory);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!listing) {
        if (copy >= 0) ::close(copy);
        return;
    }
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryNameFor(entry->d_name, name)) ::unlinkat(directory, entry->d_name, 0);
    ::closedir(listing);
}

RecordFile::RecordFile(FileDescriptor file, std::string name, int recordLength)
    : file_(std::move(file)), name_(std::move(name)), recordLength_(recordLength) {}

void RecordFile::read(int recordNumber, std::span<uint8_t> into) {
    if (recordNumber < 1)
        throw PlatformFailure("read record", name_,
                              "record " + std::to_string(recordNumber) + " does not exist");
    off_t offset = static_cast<off_t>(recordNumber - 1) * recordLength_;
    std::span<uint8_t> left = into.first(std::min<std::size_t>(into.size(), recordLength_));
    while (!left.empty()) {
        const ssize_t got = ::pread(file_.get(), left.data(), left.size(), offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw PlatformFailure("read record", name_, std::strerror(errno));
        if (got == 0) break; // the end of the file: the rest keeps what it held
        left = left.subspan(static_cast<std::size_t>(got));
        offset += got;
    }
}

Disk::Disk(std::filesystem::path gameDirectory) : directory_(std::move(gameDirectory)) {}

const std::filesystem::path& Disk::directory() const {
    return directory_;
}

void Disk::readOnlyFilesFrom(std::filesystem::path dataDirectory, std::vector<std::string> names) {
    dataDirectory_ = std::move(dataDirectory);
    readOnlyNames_ = std::move(names);
}

const std::filesystem::path& Disk::directoryOf(const std::string& name) const {
    const bool readOnly =
        std::find(readOnlyNames_.begin(), readOnlyNames_.end(), name) != readOnlyNames_.end();
    return readOnly && !dataDirectory_.empty() ? dataDirectory_ : directory_;
}

std::string Disk::checkedName(const char* operation, std::string_view name) const {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
        name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos)
        throw PlatformFailure(operation, "\"" + std::string(name) + "\"",
                              "not a plain file name in the game directory");
    return std::string(name);
}

// Every operation reaches its file from its directory opened anew, so that the names are
// looked up there and nowhere else.
FileDescriptor Disk::openGameDirectory(const char* operation, const std::string& name) const {
    const std::filesystem::path& directory = directoryOf(name);
    const char* which = &directory == &directory_ ? "the game directory " : "the data directory ";
    try {
        return openDirectory(directory);
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure(operation, name,
                              which + directory.string() + ": " + failure.reason());
    }
}

RecordFile Disk::openRecords(std::string_view name, int recordLength) {
    const std::string file = checkedName("open record file", name);
    if (recordLength < 1) throw PlatformFailure("open record file", file, "bad record length");
    try {
        const FileDescriptor directory = openGameDirectory("open record file", file);
        return RecordFile(openOrCreateRegularFile(directory.get(), file), file, recordLength);
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("open record file", file, failure.reason());
    }
}

std::vector<uint8_t> Disk::readBytes(std::string_view name, std::size_t maxBytes) const {
    const std::string file = checkedName("read file", name);
    const FileDescriptor directory = openGameDirectory("read file", file);
    return readRegularFile(directory.get(), file, maxBytes, Excess::Ignored);
}

void Disk::replayFile(std::string name, std::optional<std::string> text) {
    replayedName_ = std::move(name);
    replayedText_ = std::move(text);
}

void Disk::endReplay() {
    replayedName_.reset();
    replayedText_.reset();
}

std::optional<std::string> Disk::integerFileText(std::string_view name) const {
    const std::string file = checkedName("read integers", name);
    try {
        const FileDescriptor directory = openGameDirectory("read integers", file);
        const std::vector<uint8_t> bytes =
            readRegularFile(directory.get(), file, IntegerFileMaxBytes, Excess::Fails);
        return std::string(bytes.begin(), bytes.end());
    } catch (const PlatformFailure&) {
        return std::nullopt;
    }
}

std::vector<int16_t> Disk::readIntegers(std::string_view name, int count) const {
    const std::string file = checkedName("read integers", name);
    std::string text;
    if (replayedName_ == file) {
        if (!replayedText_)
            throw PlatformFailure("read integers", file, "No such file or directory");
        text = *replayedText_;
    } else {
        try {
            const FileDescriptor directory = openGameDirectory("read integers", file);
            const std::vector<uint8_t> bytes =
                readRegularFile(directory.get(), file, IntegerFileMaxBytes, Excess::Fails);
            text.assign(bytes.begin(), bytes.end());
        } catch (const PlatformFailure& failure) {
            throw PlatformFailure("read integers", file, failure.reason());
        }
    }
    IntegerReader reader(file, std::move(text));
    std::vector<int16_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(reader.next(i, count));
    return values;
}

std::string Disk::writeIntegers(std::string_view name, std::span<const int16_t> values) const {
    const std::string file = checkedName("write integers", name);
    std::string line;
    for (int16_t v : values) line += numberText(v);
    line += "\r\n";
    if (replayedName_ == file) {
        replayedText_ = line;
        return "";
    }
    const FileDescriptor directory = openGameDirectory("write integers", file);
    if (!lockDirectory(directory.get(), WriteLockWaitSeconds))
        return file + " not saved: another game has been writing in " + directory_.string() +
               " for " + std::to_string(WriteLockWaitSeconds) + " seconds";
    removeLeftovers(directory.get(), file);
    try {
        replaceFile(directory.get(), file,
                    std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("write integers", file, failure.reason());
    }
    return "";
}

} // namespace platform
