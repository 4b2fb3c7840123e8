#pragma once
// An opening played out from the starting position, Black first: the position before each of
// its moves.

#include <vector>

#include "tools/book/opening_lines.h"

namespace flipdom::book {

struct LinePosition {
    Board board; // before the move
    Side sideToMove = Side::Black;
    Square move;        // the line's move here
    int moveNumber = 0; // from 1
};

// Plays every move of the line from `start`; throws BadLine at a move that is not legal, or
// where the side to move has no legal move at all (the book's lines never pass).
std::vector<LinePosition> replayLine(const OpeningLine& line, const Board& start);

} // namespace flipdom::book
