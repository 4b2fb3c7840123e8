#pragma once
// The four symmetries of the starting position, numbered in the order the book's lookup tries
// them: 1 the board unchanged, 2 mirrored in the (1,1)-(8,8) diagonal, 3 turned by half a turn,
// 4 mirrored in the (1,8)-(8,1) diagonal. Each is its own inverse, and any two commute.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "board/board.h"

namespace flipdom::book {

constexpr int SymmetryCount = 4;

// Where a square goes under the symmetry.
Square mapSquare(Square square, int symmetry);

// The board as the lookup sees it under the symmetry: the disc on square s moves to
// mapSquare(s, symmetry).
Board mapBoard(const Board& board, int symmetry);

// The first symmetry, in the lookup's order, under which `board` becomes `stored`; none when
// the two are not images of each other.
std::optional<int> symmetryOnto(const Board& board, const Board& stored);

// What a board and all its images under the symmetries have in common, and nothing else: the
// least of their images as bit masks of Black's and White's discs.
struct ImageKey {
    uint64_t black = 0;
    uint64_t white = 0;
    auto operator<=>(const ImageKey&) const = default;
};
ImageKey imageKey(const Board& board);

struct ImageKeyHash {
    std::size_t operator()(const ImageKey& key) const;
};

} // namespace flipdom::book
