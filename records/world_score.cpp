#include "records/world_score.h"

namespace flipdom::records {

int worldMargin(const Board& board) {
    int margin = 0, empty = 0;
    for (Disc cell : board.cells) {
        margin -= signOf(cell); // Black's squares are -1
        empty += cell == Disc::Empty;
    }
    return margin > 0 ? margin + empty : margin < 0 ? margin - empty : 0;
}

} // namespace flipdom::records
