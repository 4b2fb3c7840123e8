#pragma once
// The static evaluation at the horizon of the search.

#include <array>
#include <cstdint>

#include "board/tables.h"

namespace flipdom {

using EvalWeights = std::array<int16_t, 5>; // w1..w5, all 1 at the start of every game

// The value of `position` for `side`, the side to move there, in -30000..30000.
// emptyCount is that of the real game position the search started from.
int16_t evaluatePosition(const Board& position, int16_t side, int emptyCount,
                         const EvalWeights& weights, const CSquareTable& cSquares);

} // namespace flipdom
