#pragma once
// Positions from random legal games, the same for the same seed on every machine: every
// position of each game from the start to its end, passes and the finished board included.

#include <cstdint>
#include <vector>

#include "board/board.h"

namespace flipdom::testing_support {

struct GamePosition {
    Board board;
    int16_t side; // to move; it may have no legal move (a pass) or the game may be over
    int empties;
};

std::vector<GamePosition> randomGamePositions(uint32_t seed, int games);

// The positions of `pool` whose empty-square count lies in [fewest, most].
std::vector<GamePosition> withEmpties(const std::vector<GamePosition>& pool, int fewest, int most);

} // namespace flipdom::testing_support
