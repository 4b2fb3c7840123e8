// flipdom-book SOURCE OUTPUT: builds the opening book OUTPUT (an "open.pos") from SOURCE, a text
// file of opening lines. Reports every position where the lines disagree and which reply went
// into the book, then how many entries it wrote. data/open.pos is what this program writes
// from data/openings.txt.

#include <fcntl.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/tables.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "tools/book/book_file.h"
#include "tools/book/collect.h"
#include "tools/book/report.h"

namespace {

using namespace flipdom;
using namespace flipdom::book;

// The entries of the kept positions, with a word on stderr about those left out.
std::vector<BookRecord> bookEntries(const std::vector<BookPosition>& positions) {
    const std::vector<const BookPosition*> kept = keptPositions(positions, BookCapacity);
    if (kept.size() < positions.size()) {
        std::cerr << "flipdom-book: " << positions.size() << " positions but the book holds "
                  << BookCapacity << ": left out the " << positions.size() - kept.size()
                  << " with the fewest empty squares\n";
    }
    std::vector<BookRecord> entries;
    entries.reserve(kept.size());
    for (const BookPosition* position : kept) entries.push_back(bookRecord(*position));
    return entries;
}

// A source that cannot be read as a whole regular file (a directory, a device, one longer
// than any list of openings) is no empty source: it ends the program before OUTPUT is touched.
class UnreadableSource : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

constexpr std::size_t SourceMaxBytes = 16 << 20;

std::string readSource(const char* path) {
    try {
        const platform::FileDescriptor file = platform::openRegularFile(AT_FDCWD, path);
        return platform::readTextAtMost(file.get(), path, SourceMaxBytes, platform::Excess::Fails);
    } catch (const platform::PlatformFailure& failure) {
        throw UnreadableSource("cannot read " + platform::printable(path, 1000) + ": " +
                               failure.reason());
    }
}

// The book replaces OUTPUT whole, through a new file beside it, or not at all.
void writeFile(const char* path, const std::vector<uint8_t>& bytes) {
    try {
        platform::replaceNamedFile(path, bytes);
    } catch (const platform::PlatformFailure& failure) {
        throw std::runtime_error("cannot write " + platform::printable(path, 1000) + ": " +
                                 failure.reason());
    }
}

constexpr const char* Usage = "usage: flipdom-book SOURCE OUTPUT\n";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << Usage
                  << "Builds the opening book OUTPUT (an open.pos) from SOURCE, a text file of "
                     "opening lines,\none a line: <moves> <name>, as in \"f5d6c3 Tiger\".\n";
        return 0;
    }
    if (argc != 3) {
        std::cerr << Usage;
        return 2;
    }
    try {
        std::istringstream source(readSource(argv[1]));
        const std::vector<OpeningLine> lines = readOpeningLines(source);
        const std::vector<BookPosition> positions =
            collectPositions(lines, loadBuiltInTables().initialPosition);
        int disagreements = 0;
        for (const BookPosition& position : positions) {
            if (position.continuations.size() < 2) continue;
            std::cout << choiceText(position) << '\n';
            ++disagreements;
        }
        const std::vector<BookRecord> entries = bookEntries(positions);
        writeFile(argv[2], bookFileBytes(entries));
        std::cout << lines.size() << " lines, " << disagreements
                  << " positions where they disagree; wrote " << entries.size() << " entries to "
                  << argv[2] << '\n';
    } catch (const UnreadableSource& e) {
        std::cerr << "flipdom-book: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "flipdom-book: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
