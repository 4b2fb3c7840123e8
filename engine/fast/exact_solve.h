#pragma once
// The tool's exact endgame solver: the final score with perfect play from any position, for
// as many empty squares as the time allows. It is not the game's solver (engine/fast/solve.h,
// which keeps the game's capacity and its move choice): it scores a finished game by the rule
// of the Othello world (squares left empty go to the winner; a draw splits them), may answer
// with any best move, and uses as much memory and as many threads as it is given.

#include <chrono>
#include <cstdint>
#include <optional>

#include "board/board.h"

namespace flipdom::fast {

struct ExactOptions {
    int threads = 1;
    int hashMegabytes = 64;                             // the table, rounded down to a power of 2
    std::optional<std::chrono::milliseconds> timeLimit; // none: solve to the end
};

struct ExactResult {
    int value = 0;      // final disc difference for the side to move, -64..64 (when complete)
    Square move;        // a best move; NoSquare when the side to move must pass or the game is over
    uint64_t nodes = 0; // moves made, over every thread
    bool complete = false; // false: the time ran out, value and move mean nothing
};

// The smallest and largest table the options take, in megabytes.
constexpr int SmallestHash = 1;
constexpr int LargestHash = 65536;

ExactResult solveExact(const Board& board, Side side, const ExactOptions& options);

} // namespace flipdom::fast
