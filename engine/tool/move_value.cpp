#include "engine/tool/move_value.h"

#include <algorithm>
#include <cassert>

#include "board/legal.h"
#include "board/play_move.h"
#include "engine/tool/computer_player.h"

namespace flipdom::tool {
namespace {

class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, int16_t) override {}
};

} // namespace

MoveValue valueOfMove(const Board& board, int16_t side, Square move, int depth, int exactFrom) {
    assert(isLegalMove(board, move.row, move.col, side));
    Question after{board, static_cast<int16_t>(-side), std::max(depth - 1, 2), exactFrom, nullptr};
    NoDrawing none;
    PlayMove(after.board, move.row, move.col, side, none);
    const Answer reply = askComputer(after);
    MoveValue value{-reply.value, reply.exact, {move}, reply.nodes};
    value.line.insert(value.line.end(), reply.line.begin(), reply.line.end());
    return value;
}

} // namespace flipdom::tool
