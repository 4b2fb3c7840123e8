/*
 * Carries the book tests from source text to a looked-up reply: linesFrom parses, bookBytesFrom
 * collects the positions and packs them into file bytes, and loadedBook feeds those bytes to the
 * game's loader from memory. reached and entryBoard supply the boards to compare, one by playing
 * moves, the other by unpacking an entry.
 */
#include "support.h"

#include <sstream>

#include "board/notation.h"
#include "tests/support/files.h"
#include "tests/support/positions.h"
#include "tools/book/book_file.h"

namespace flipdom::test {

const Board& startBoard() {
    return tables().initialPosition;
}

std::vector<book::OpeningLine> linesFrom(const std::string& source) {
    std::istringstream in(source);
    return book::readOpeningLines(in);
}

std::vector<uint8_t> bookBytesFrom(const std::string& source) {
    const std::vector<book::OpeningLine> lines = linesFrom(source);
    std::vector<BookRecord> entries;
    for (const book::BookPosition& position : book::collectPositions(lines, startBoard()))
        entries.push_back(book::bookRecord(position));
    return book::bookFileBytes(entries);
}

OpeningBook loadedBook(const std::vector<uint8_t>& file) {
    OpeningBook book;
    // Records count from 1 and take 18 bytes, so record 2 starts at byte 18. Past the end of the
    // file the loader's buffer keeps what it held.
    loadOpeningBook(book, [&](int n, std::span<uint8_t> into) {
        const size_t first = static_cast<size_t>(BookRecordBytes) * (n - 1);
        for (size_t i = 0; i < into.size() && first + i < file.size(); ++i)
            into[i] = file[first + i];
    });
    return book;
}

Reached reached(std::string_view moves) {
    Reached at{startBoard(), Side::Black};
    // Sides alternate strictly from Black, with no passes. Writing i + 1 on the left keeps empty
    // text from wrapping around, and an odd last character is ignored.
    for (size_t i = 0; i + 1 < moves.size(); i += 2) {
        at.board = played(at.board, squareFrom(moves.substr(i, 2)), at.sideToMove);
        at.sideToMove = opponentOf(at.sideToMove);
    }
    return at;
}

Board entryBoard(const BookRecord& entry) {
    Board board;
    for (int row = 1; row <= 8; ++row) {
        // A row is a base-3 number with column 8 as its lowest digit, and digits 0, 1, 2 stand for
        // -1, 0, 1. 3334 gives 1 in column 4, -1 in column 5 and 0 elsewhere.
        int packed = entry.packedRow[row - 1];
        for (int col = 8; col >= 1; --col) {
            board.at(row, col) = discOfNumber(packed % 3 - 1);
            packed /= 3;
        }
    }
    return board;
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& file) {
    const std::string text = fileText(file);
    return {text.begin(), text.end()};
}

} // namespace flipdom::test
