#pragma once
// What the book tests share: sources from text, books built and loaded in memory as the game
// loads them, positions reached by moves in standard notation.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book.h"
#include "tools/book/collect.h"

namespace flipdom::test {

const Board& startBoard();
std::vector<book::OpeningLine> linesFrom(const std::string& source);

// The file the builder writes for the source, with every position kept.
std::vector<uint8_t> bookBytesFrom(const std::string& source);
OpeningBook loadedBook(const std::vector<uint8_t>& file);

// The position after the moves ("f5d6c3") from the start, and the side to move there.
struct Reached {
    Board board;
    Side sideToMove;
};
Reached reached(std::string_view moves);

// The position of a book entry, unpacked from its rows.
Board entryBoard(const BookRecord& entry);

// The bytes of a file; none when it is missing.
std::vector<uint8_t> fileBytes(const std::filesystem::path& file);

} // namespace flipdom::test
