#include "board/notation.h"

namespace flipdom {

std::optional<Board> parseBoard(std::string_view text) {
    if (text.size() != 64) return std::nullopt;
    Board board;
    for (size_t i = 0; i < 64; ++i) {
        switch (text[i]) {
        case 'X':
        case '*': board.cells[i] = Disc::Black; break;
        case 'O': board.cells[i] = Disc::White; break;
        case '-':
        case '.': board.cells[i] = Disc::Empty; break;
        default: return std::nullopt;
        }
    }
    return board;
}

std::optional<Side> parseSide(std::string_view text) {
    if (text == "X") return Side::Black;
    if (text == "O") return Side::White;
    return std::nullopt;
}

std::optional<Square> parseSquare(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    int col = text[0] - 'a' + 1, row = text[1] - '0';
    if (!onBoard(row, col)) return std::nullopt;
    return Square{static_cast<int16_t>(row), static_cast<int16_t>(col)};
}

std::string boardText(const Board& board) {
    std::string text;
    for (Disc cell : board.cells)
        text += cell == Disc::Black ? 'X' : cell == Disc::White ? 'O' : '-';
    return text;
}

std::string squareText(Square square) {
    return {static_cast<char>('a' + square.col - 1), static_cast<char>('0' + square.row)};
}

} // namespace flipdom
