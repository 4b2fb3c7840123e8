#pragma once
// Exact values as the Othello world counts them: the empty squares left when neither side can
// move go to the winner (records/world_score.h). The engine's own solver counts them for
// nobody, as the game does, and the two can differ in value and in the best line; the tool's
// exact values come from here, the tool's own solver's best play by the world's count.

#include <cstdint>
#include <optional>

#include "board/board.h"
#include "engine/fast/exact_solve.h"

namespace flipdom::tool {

struct WorldValue {
    int value = 0; // the final disc difference for the side to move, the empties to the winner
    Square move;   // a best move; NoSquare when the side must pass or the game is over
    uint64_t nodes = 0;
};

// The exact value of the position for `side` to move, or nothing when the solver's time limit
// ran out first. Within the game's solver's reach (15 empty squares or fewer) the solve takes
// one thread and a small table, whatever `solver` says: more cost more than they give there,
// and the answers stay the same from run to run (its time limit still holds). Beyond it, the
// solve works as `solver` says.
std::optional<WorldValue> trySolveByWorldCount(const Board& board, Side side,
                                               const fast::ExactOptions& solver);

// The same without a time limit, on one thread, as for the solver's reach.
WorldValue solveByWorldCount(const Board& board, Side side);

} // namespace flipdom::tool
