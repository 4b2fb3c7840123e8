#include "tools/book/symmetry.h"

#include <algorithm>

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

namespace {

// The board as two masks, square (row, col) at bit 8 * (row - 1) + (col - 1).
ImageKey masksOf(const Board& board) {
    ImageKey key;
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        if (board.cells[i] == Disc::Black) key.black |= uint64_t{1} << i;
        if (board.cells[i] == Disc::White) key.white |= uint64_t{1} << i;
    }
    return key;
}

} // namespace

ImageKey imageKey(const Board& board) {
    ImageKey least = masksOf(board);
    for (int k = 2; k <= SymmetryCount; ++k) least = std::min(least, masksOf(mapBoard(board, k)));
    return least;
}

// The two masks mixed by multiplying with odd constants (Fibonacci hashing): every disc moves
// the high bits, which the sum folds down.
std::size_t ImageKeyHash::operator()(const ImageKey& key) const {
    const uint64_t mixed = key.black * 0x9E3779B97F4A7C15ull + key.white * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(mixed ^ (mixed >> 29));
}

} // namespace flipdom::book
