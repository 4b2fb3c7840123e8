#pragma once
// The board as the whole game sees it: 64 squares indexed (row, column), both 1..8,
// row 1 at the top of the screen and column 1 at the left.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace flipdom {

// What a square holds. The values are the game's own square numbers: the opponent's disc is the
// negation, so that the sum of all squares is White's discs minus Black's and value + 1 is a
// base-3 digit (Black 0, empty 1, White 2).
enum class Disc : int16_t { Black = -1, Empty = 0, White = 1 };

// A player, as opposed to what a square holds. Its value is the square number of its discs, so
// that the scores can still be turned round with a sign where they need it (signOf).
enum class Side : int16_t { Black = -1, White = 1 };

// The square number of a disc, for the arithmetic of the evaluation and the scores: -1, 0 or 1.
constexpr int signOf(Disc disc) {
    return static_cast<int>(disc);
}
// A side's sign: -1 Black, 1 White. A score from White's side times it is a score from `side`'s.
constexpr int signOf(Side side) {
    return static_cast<int>(side);
}
// The disc whose square number is `number`, -1, 0 or 1: the way back from signOf.
constexpr Disc discOfNumber(int number) {
    assert(number >= -1 && number <= 1);
    return static_cast<Disc>(number);
}
// The disc a side plays.
constexpr Disc discOf(Side side) {
    return side == Side::Black ? Disc::Black : Disc::White;
}
constexpr Side opponentOf(Side side) {
    return side == Side::Black ? Side::White : Side::Black;
}
// The side whose discs `disc` is, which is not Empty.
constexpr Side sideOfDisc(Disc disc) {
    assert(disc != Disc::Empty);
    return disc == Disc::Black ? Side::Black : Side::White;
}

inline bool onBoard(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

// A square (row, column), or none: row 0 names no square. A turn that has no move to play may
// still carry a column in it, where the human's cursor then starts.
struct Square {
    int16_t row = 0;
    int16_t col = 0;
    bool operator==(const Square&) const = default;
    bool isNone() const { return row == 0; }
};
constexpr Square NoSquare{};

struct Board {
    std::array<Disc, 64> cells{};

    Disc& at(int row, int col) {
        assert(onBoard(row, col));
        return cells[(row - 1) * 8 + (col - 1)];
    }
    Disc at(int row, int col) const {
        assert(onBoard(row, col));
        return cells[(row - 1) * 8 + (col - 1)];
    }
    bool operator==(const Board&) const = default;
};

// The squares nobody has taken.
inline int emptyCount(const Board& board) {
    return static_cast<int>(std::count(board.cells.begin(), board.cells.end(), Disc::Empty));
}

// The eight directions every move walks, in the order the game flips them: north first, then
// clockwise. Rows grow downward, columns to the right.
struct Direction {
    int8_t rowStep;
    int8_t colStep;
};
constexpr std::array<Direction, 8> Directions{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

} // namespace flipdom
