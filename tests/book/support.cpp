#include "support.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "board/notation.h"
#include "board/play_move.h"
#include "board/tables.h"
#include "tools/book/book_file.h"

namespace flipdom {

void PrintTo(const Square& square, std::ostream* os) {
    *os << (square == Square{} ? std::string("(0, 0)") : squareText(square));
}

} // namespace flipdom

namespace flipdom::book::testing {
namespace {

class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, int16_t) override {}
};

} // namespace

const Board& startBoard() {
    static const Board start = loadBuiltInTables().initialPosition;
    return start;
}

std::vector<OpeningLine> linesFrom(const std::string& source) {
    std::istringstream in(source);
    return readOpeningLines(in);
}

std::vector<uint8_t> bookBytesFrom(const std::string& source) {
    const std::vector<OpeningLine> lines = linesFrom(source);
    std::vector<BookRecord> entries;
    for (const BookPosition& position : collectPositions(lines, startBoard()))
        entries.push_back(bookRecord(position));
    return bookFileBytes(entries);
}

OpeningBook loadedBook(const std::vector<uint8_t>& file) {
    OpeningBook book;
    loadOpeningBook(book, [&](int n, std::span<uint8_t> into) {
        const size_t first = static_cast<size_t>(BookRecordBytes) * (n - 1);
        for (size_t i = 0; i < into.size() && first + i < file.size(); ++i)
            into[i] = file[first + i];
    });
    return book;
}

Reached reached(std::string_view moves) {
    Reached at{startBoard(), BlackDisc};
    NoDrawing quiet;
    for (size_t i = 0; i + 1 < moves.size(); i += 2) {
        const Square s = parseSquare(moves.substr(i, 2)).value();
        if (!PlayMove(at.board, s.row, s.col, at.sideToMove, quiet))
            throw std::invalid_argument("not a legal move in the test: " + squareText(s));
        at.sideToMove = static_cast<int16_t>(-at.sideToMove);
    }
    return at;
}

Board entryBoard(const BookRecord& entry) {
    Board board;
    for (int row = 1; row <= 8; ++row) {
        int packed = entry.packedRow[row - 1];
        for (int col = 8; col >= 1; --col) {
            board.at(row, col) = static_cast<int16_t>(packed % 3 - 1);
            packed /= 3;
        }
    }
    return board;
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace flipdom::book::testing
