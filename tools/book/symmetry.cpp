#include "tools/book/symmetry.h"

namespace flipdom::book {

Square mapSquare(Square square, int symmetry) {
    const auto r = square.row, c = square.col;
    switch (symmetry) {
    case 1: return {r, c};
    case 2: return {c, r};
    case 3: return {static_cast<int16_t>(9 - r), static_cast<int16_t>(9 - c)};
    default: return {static_cast<int16_t>(9 - c), static_cast<int16_t>(9 - r)};
    }
}

Board mapBoard(const Board& board, int symmetry) {
    Board mapped;
    for (int16_t row = 1; row <= 8; ++row) {
        for (int16_t col = 1; col <= 8; ++col) {
            const Square to = mapSquare({row, col}, symmetry);
            mapped.at(to.row, to.col) = board.at(row, col);
        }
    }
    return mapped;
}

std::optional<int> symmetryOnto(const Board& board, const Board& stored) {
    for (int k = 1; k <= SymmetryCount; ++k)
        if (mapBoard(board, k) == stored) return k;
    return std::nullopt;
}

} // namespace flipdom::book
