#include "tools/book/opening_lines.h"

#include <algorithm>

#include "board/notation.h"
#include "platform/printable.h"

namespace flipdom::book {
namespace {

constexpr const char* Blanks = " \t\r";

// Splits the text of one opening into its squares and its name.
OpeningLine parsedLine(int lineNumber, const std::string& text, size_t movesAt) {
    OpeningLine line{lineNumber, text, {}, {}};
    const size_t movesEnd = std::min(text.find_first_of(Blanks, movesAt), text.size());
    const std::string moves = text.substr(movesAt, movesEnd - movesAt);
    const size_t nameAt = text.find_first_not_of(Blanks, movesEnd);
    if (nameAt != std::string::npos)
        line.name = text.substr(nameAt, text.find_last_not_of(Blanks) + 1 - nameAt);
    for (size_t at = 0; at < moves.size(); at += 2) {
        const std::string word = moves.substr(at, 2);
        const auto square = parseSquare(word);
        if (!square) {
            throw BadLine(lineLabel(line) + ": move " + std::to_string(at / 2 + 1) + " \"" +
                          platform::printable(word) +
                          "\" is not a square (expected a-h and 1-8, as in \"d3\")");
        }
        line.moves.push_back(*square);
    }
    return line;
}

} // namespace

std::string lineLabel(const OpeningLine& line) {
    return "line " + std::to_string(line.lineNumber) + " \"" + platform::printable(line.text) +
           "\"";
}

std::vector<OpeningLine> readOpeningLines(std::istream& in) {
    std::vector<OpeningLine> lines;
    int lineNumber = 0;
    for (std::string text; std::getline(in, text);) {
        ++lineNumber;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const size_t first = text.find_first_not_of(Blanks);
        if (first == std::string::npos || text[first] == '#') continue;
        lines.push_back(parsedLine(lineNumber, text, first));
    }
    return lines;
}

} // namespace flipdom::book
