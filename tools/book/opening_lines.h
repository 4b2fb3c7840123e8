#pragma once
// The book's source text: one opening a line, "<moves> <name>", the moves a run of squares in
// standard notation with no spaces ("f5d6c3": columns a-h, rows 1-8, a1 at the top left), the
// name optional. Lines whose first character that is not a blank is '#' are comments; blank
// lines are skipped.

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/board.h"

namespace flipdom::book {

struct OpeningLine {
    int lineNumber = 0; // in the source text, from 1
    std::string text;   // the line as written
    std::vector<Square> moves;
    std::string name;
};

// A line of the source that cannot go into the book; the message names the line and the move.
class BadLine : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The start of every message about a line: its number and its text, quoted to at most 80
// characters with control characters as '?'.
std::string lineLabel(const OpeningLine& line);

// Every opening of the source in order; throws BadLine at the first move that is not a square.
std::vector<OpeningLine> readOpeningLines(std::istream& in);

} // namespace flipdom::book
