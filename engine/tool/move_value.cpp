#include "engine/tool/move_value.h"

#include <algorithm>
#include <cassert>

#include "board/play_move.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/disc_estimate.h"

namespace flipdom::tool {

MoveValue valueOfMove(const Board& board, Side side, Square move, int depth, int exactFrom,
                      const fast::ExactOptions& solver) {
    const std::optional<Board> after = boardAfterMove(board, move.row, move.col, side);
    assert(after);
    const Answer reply = askComputer(
        {*after, opponentOf(side), std::max(depth - 1, 2), exactFrom, nullptr, true, solver});
    const double discs = reply.exact ? reply.value : expectedDiscs(reply.value, emptyCount(*after));
    MoveValue value{-reply.value, reply.exact, -discs, {move}, reply.nodes};
    value.line.insert(value.line.end(), reply.line.begin(), reply.line.end());
    return value;
}

} // namespace flipdom::tool
