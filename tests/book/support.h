#pragma once
// Helpers shared by the book tests: sources from text, books built and loaded in memory as the
// game loads them, positions reached by moves in standard notation.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book.h"
#include "tools/book/collect.h"

namespace flipdom {

// Squares in failure messages as in the source: "d3".
void PrintTo(const Square& square, std::ostream* os);

} // namespace flipdom

namespace flipdom::book::testing {

const Board& startBoard();
std::vector<OpeningLine> linesFrom(const std::string& source);

// The file the builder writes for the source, with every position kept.
std::vector<uint8_t> bookBytesFrom(const std::string& source);
OpeningBook loadedBook(const std::vector<uint8_t>& file);

// The position after the moves ("f5d6c3") from the start, and the side to move there.
struct Reached {
    Board board;
    int16_t sideToMove;
};
Reached reached(std::string_view moves);

// The position of a book entry, unpacked from its rows.
Board entryBoard(const BookRecord& entry);

std::vector<uint8_t> fileBytes(const std::string& path);

} // namespace flipdom::book::testing
