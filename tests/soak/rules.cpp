#include "rules.h"

#include <algorithm>

#include "board/legal.h"
#include "board/play_move.h"

namespace soak {
namespace {

// PlayMove reports the squares it draws; the soak only wants the board.
class NoDrawing : public flipdom::SquareDrawer {
  public:
    void drawSquare(int, int, flipdom::Disc) override {}
};

} // namespace

std::vector<flipdom::Square> legalMoves(const flipdom::Board& board, flipdom::Side side) {
    std::vector<flipdom::Square> moves;
    for (int16_t row = 1; row <= 8; ++row)
        for (int16_t col = 1; col <= 8; ++col)
            if (board.at(row, col) == flipdom::Disc::Empty &&
                flipdom::isLegalMove(board, row, col, side))
                moves.push_back({row, col});
    return moves;
}

flipdom::Board played(flipdom::Board board, flipdom::Square move, flipdom::Side side) {
    NoDrawing none;
    flipdom::PlayMove(board, move.row, move.col, side, none);
    return board;
}

int discs(const flipdom::Board& board, flipdom::Disc content) {
    return static_cast<int>(std::count(board.cells.begin(), board.cells.end(), content));
}

int discs(const flipdom::Board& board, flipdom::Side side) {
    return discs(board, flipdom::discOf(side));
}

bool gameIsOver(const flipdom::Board& board) {
    return discs(board, flipdom::Disc::Empty) == 0 ||
           (!flipdom::hasLegalMove(board, flipdom::Side::White) &&
            !flipdom::hasLegalMove(board, flipdom::Side::Black));
}

} // namespace soak
