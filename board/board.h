#pragma once
// The board as the whole game sees it: 64 signed squares indexed (row, column), both 1..8,
// row 1 at the top of the screen and column 1 at the left.

#include <array>
#include <cassert>
#include <cstdint>

namespace flipdom {

// Square values: what a square holds. The opponent of a colour is its negation, so that the sum of
// all squares is White's discs minus Black's and value + 1 is a base-3 digit (Black 0, empty 1,
// White 2).
constexpr int16_t WhiteDisc = 1;
constexpr int16_t BlackDisc = -1;
constexpr int16_t Empty = 0;

// A player, as opposed to what a square holds. Its value is the square value of its discs, so
// that the rules can still compute with signs where they need to (discValue).
enum class Side : int16_t { Black = -1, White = 1 };

constexpr int16_t discValue(Side side) {
    return static_cast<int16_t>(side);
}
constexpr Side opponentOf(Side side) {
    return side == Side::Black ? Side::White : Side::Black;
}
// The side whose discs have the square value `disc`, which is not Empty.
constexpr Side sideOfDisc(int16_t disc) {
    assert(disc == BlackDisc || disc == WhiteDisc);
    return disc == BlackDisc ? Side::Black : Side::White;
}

inline bool onBoard(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

struct Square {
    int16_t row = 0; // 0 means no square
    int16_t col = 0;
    bool operator==(const Square&) const = default;
};

struct Board {
    std::array<int16_t, 64> cells{};

    int16_t& at(int row, int col) {
        assert(onBoard(row, col));
        return cells[(row - 1) * 8 + (col - 1)];
    }
    int16_t at(int row, int col) const {
        assert(onBoard(row, col));
        return cells[(row - 1) * 8 + (col - 1)];
    }
    bool operator==(const Board&) const = default;
};

// The eight directions every move walks, in the order the game flips them: north first, then
// clockwise. Rows grow downward, columns to the right.
struct Direction {
    int8_t rowStep;
    int8_t colStep;
};
constexpr std::array<Direction, 8> Directions{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

} // namespace flipdom
