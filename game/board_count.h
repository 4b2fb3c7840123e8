#pragma once
// The count at the top of every turn, made from the board whenever a step needs it rather
// than kept beside it.

#include "board/count_and_list.h"

namespace flipdom {

struct BoardCount {
    DiscCounts discs;
    EmptySquares empties;
};

inline BoardCount countBoard(const Board& board, const SquareOrderTable& order) {
    BoardCount count;
    count.discs = countAndList(board, order, count.empties);
    return count;
}

} // namespace flipdom
