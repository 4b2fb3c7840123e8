#include "board/count_and_list.h"

namespace flipdom {

DiscCounts countAndList(const Board& board, const SquareOrderTable& order, EmptySquares& empties) {
    DiscCounts counts;
    empties.count = 0;
    for (int i = 0; i < 64; ++i) {
        Disc cell = board.cells[i];
        if (cell == Disc::White) ++counts.white;
        if (cell == Disc::Black) ++counts.black;
        Square s = order[i];
        if (board.at(s.row, s.col) == Disc::Empty) {
            ++empties.count;
            empties.row[empties.count] = s.row;
            empties.col[empties.count] = s.col;
        }
    }
    return counts;
}

} // namespace flipdom
