#pragma once
// What one move is worth to the side that plays it, for comparing moves side by side: the
// analysis of a game (the move played against the computer's) and the hints of NBoard mode.

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "engine/fast/exact_solve.h"

namespace flipdom::tool {

struct MoveValue {
    int value = 0; // for the mover: a search value, or exact, a disc difference
    bool exact = false;
    double discs = 0; // the value as a final disc difference: exact, or expected (disc_estimate.h)
    std::vector<Square> line; // the move and the best play after it, a pass as row 0
    uint64_t nodes = 0;
};

// The position after the move, asked of the computer player without the book and one ply less
// deep (but at least 2), and seen from the mover's side; exact when the position after the
// move has `exactFrom` empty squares or fewer, its line then the best play by the world's count,
// solved as `solver` says (a solve that runs out of time leaves the search's value). The move
// must be legal.
MoveValue valueOfMove(const Board& board, Side side, Square move, int depth, int exactFrom,
                      const fast::ExactOptions& solver);

} // namespace flipdom::tool
