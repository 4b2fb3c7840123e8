#pragma once
// Text forms of positions and squares, shared by the engine tool, the data tools and the tests.
// A board is 64 characters, row 1 first, each row from column 1 to 8: 'X' or '*' Black,
// 'O' White, '-' or '.' empty. A square is its column letter and row digit: (3, 4) is "d3".

#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"

namespace flipdom {

std::optional<Board> parseBoard(std::string_view text);
std::optional<Side> parseSide(std::string_view text); // "X" Black, "O" White
std::optional<Square> parseSquare(std::string_view text);

std::string boardText(const Board& board); // with 'X', 'O' and '-'
std::string squareText(Square square);

} // namespace flipdom
