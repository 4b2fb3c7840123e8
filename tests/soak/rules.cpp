#include "rules.h"

#include <algorithm>

#include "board/legal.h"
#include "board/play_move.h"

namespace soak {
namespace {

// PlayMove reports the squares it draws; the soak only wants the board.
class NoDrawing : public flipdom::SquareDrawer {
  public:
    void drawSquare(int, int, int16_t) override {}
};

} // namespace

std::vector<flipdom::Square> legalMoves(const flipdom::Board& board, int16_t side) {
    std::vector<flipdom::Square> moves;
    for (int16_t row = 1; row <= 8; ++row)
        for (int16_t col = 1; col <= 8; ++col)
            if (board.at(row, col) == flipdom::Empty &&
                flipdom::isLegalMove(board, row, col, flipdom::sideOfDisc(side)))
                moves.push_back({row, col});
    return moves;
}

flipdom::Board played(flipdom::Board board, flipdom::Square move, int16_t side) {
    NoDrawing none;
    flipdom::PlayMove(board, move.row, move.col, flipdom::sideOfDisc(side), none);
    return board;
}

int discs(const flipdom::Board& board, int16_t colour) {
    return static_cast<int>(std::count(board.cells.begin(), board.cells.end(), colour));
}

bool gameIsOver(const flipdom::Board& board) {
    return discs(board, flipdom::Empty) == 0 ||
           (!flipdom::hasLegalMove(board, flipdom::Side::White) &&
            !flipdom::hasLegalMove(board, flipdom::Side::Black));
}

} // namespace soak
