#include "engine/tool/book_file.h"

#include <algorithm>
#include <fcntl.h>

#include "engine/tool/arguments.h"
#include "platform/failure.h"
#include "platform/file_io.h"

namespace flipdom::tool {
namespace {

// The count's record and every entry's: all of the file the book can use.
constexpr std::size_t BookBytes = static_cast<std::size_t>(BookCapacity + 1) * BookRecordBytes;

} // namespace

void loadBookFile(std::string_view path, OpeningBook& book) {
    const std::string name(path);
    std::vector<uint8_t> bytes;
    try {
        const platform::FileDescriptor file = platform::openRegularFile(AT_FDCWD, name);
        bytes = platform::readAtMost(file.get(), name, BookBytes, platform::Excess::Ignored);
    } catch (const platform::PlatformFailure& failure) {
        throw BadInput("cannot read book file " + tool::quoted(path) + ": " + failure.reason());
    }
    // Record n starts at byte 18 * (n - 1); a read past the end delivers only what exists.
    loadOpeningBook(book, [&](int n, std::span<uint8_t> into) {
        const std::size_t at =
            static_cast<std::size_t>(BookRecordBytes) * static_cast<std::size_t>(n - 1);
        if (at >= bytes.size()) return;
        const std::size_t got = std::min(into.size(), bytes.size() - at);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), got, into.begin());
    });
}

} // namespace flipdom::tool
