#include "engine/perft.h"

#include "board/legal.h"
#include "board/play_move.h"

namespace flipdom {
namespace {

// Moves are played with the game's own PlayMove; nothing is drawn.
class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, Disc) override {}
};

} // namespace

uint64_t perft(const Board& board, Side side, int depth) {
    if (depth <= 0) return 1;
    const Side opponent = opponentOf(side);
    NoDrawing quiet;
    uint64_t leaves = 0;
    bool moved = false;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            if (!isLegalMove(board, row, col, side)) continue;
            Board next = board;
            PlayMove(next, row, col, side, quiet);
            leaves += perft(next, opponent, depth - 1);
            moved = true;
        }
    }
    if (moved) return leaves;
    if (hasLegalMove(board, opponent)) return perft(board, opponent, depth - 1);
    return 1;
}

} // namespace flipdom
