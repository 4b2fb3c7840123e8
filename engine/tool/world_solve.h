#pragma once
// Exact values as the Othello world counts them: the empty squares left when neither side can
// move go to the winner (records/world_score.h). The engine's own solver counts them for
// nobody, as the game does, and the two can differ in value and in the best line; the tool's
// exact values come from here, the tool's own solver's best play by the world's count.

#include <cstdint>

#include "board/board.h"

namespace flipdom::tool {

struct WorldValue {
    int value = 0; // the final disc difference for the side to move, the empties to the winner
    Square move;   // a best move; row 0 when the side must pass or the game is over
    uint64_t nodes = 0;
};

// The exact value of the position for `side` to move. Meant for the solver's reach: 15 empty
// squares or fewer.
WorldValue solveByWorldCount(const Board& board, Side side);

} // namespace flipdom::tool
