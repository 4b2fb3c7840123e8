#pragma once
// What only the engine tests use: their data files of worked cases, and boards turned into
// their images (colours swapped, the square's symmetries) on which the evaluation must agree.

#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"

namespace flipdom::test {

// Boards full but for the corner a1, which only White can take; in the second f8 is empty too:
// Black has no move at all, White has a1 and f8.
constexpr const char* OnlyWhiteCanFillA1 =
    "-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO";
constexpr const char* BlackCannotMove =
    "-XOOOOOOXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-XO";

// The cases of a data file: each line that is neither blank nor a "#" comment, split into words.
std::vector<std::vector<std::string>> readCases(std::string_view fileName);

// The board with every disc turned to the other colour.
Board swappedColours(const Board& board);

// The board seen under one of the eight symmetries of the square (0 is the identity).
Board transformed(const Board& board, int symmetry);

} // namespace flipdom::test
