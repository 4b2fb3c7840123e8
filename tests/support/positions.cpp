#include "tests/support/positions.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "board/notation.h"
#include "board/play_move.h"

namespace flipdom {
namespace {

// The name of any square, even one off the board that a faulty test or engine produced.
std::string squareName(Square square) {
    if (square == NoSquare) return "-";
    if (onBoard(square.row, square.col)) return squareText(square);
    std::ostringstream name;
    name << "(" << square.row << ", " << square.col << ")";
    return name.str();
}

} // namespace

void PrintTo(const Square& square, std::ostream* os) {
    *os << squareName(square);
}

namespace test {

const BuiltInTables& tables() {
    static const BuiltInTables loaded = loadBuiltInTables();
    return loaded;
}

Board boardFrom(std::string_view text) {
    const std::optional<Board> board = parseBoard(text);
    if (!board) throw std::invalid_argument("bad test board: " + std::string(text));
    return *board;
}

Square squareFrom(std::string_view text) {
    if (text == "-") return {};
    const std::optional<Square> square = parseSquare(text);
    if (!square) throw std::invalid_argument("bad test square: " + std::string(text));
    return *square;
}

EmptySquares emptiesOf(const Board& board) {
    EmptySquares empties;
    countAndList(board, tables().squareOrder, empties);
    return empties;
}

Board played(const Board& board, Square move, Side side) {
    std::optional<Board> after;
    if (onBoard(move.row, move.col) && board.at(move.row, move.col) == Disc::Empty)
        after = boardAfterMove(board, move.row, move.col, side);
    if (!after) throw std::invalid_argument("not a legal move in the test: " + squareName(move));
    return *after;
}

} // namespace test
} // namespace flipdom
