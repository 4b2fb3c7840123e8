#pragma once
// Positions reached from the start by random legal moves, the same for the same seed on every
// machine (std::mt19937's output is fixed by the standard, and plain modulo keeps it so).

#include <cstdint>
#include <random>
#include <vector>

#include "board/board.h"

namespace flipdom::test {

// A position of a game, with the side to move there and its number of empty squares.
struct GamePosition {
    Board board;
    Side side; // to move; it may have no legal move (a pass) or the game may be over
    int empties;
};

// A position with `empties` empty squares and a game that is not yet over, the moves picked in
// square order.
GamePosition randomPosition(std::mt19937& random, int empties);

// Every position of a random game from the start to its end, passes and the finished board
// included.

std::vector<GamePosition> randomGamePositions(uint32_t seed, int games);

// The positions of `pool` whose empty-square count lies in [fewest, most].
std::vector<GamePosition> withEmpties(const std::vector<GamePosition>& pool, int fewest, int most);

} // namespace flipdom::test
