#pragma once
// What the computer player may ask of the game while it thinks: the escape check, and the
// drawing of the thoughts box and the solver's notice. The engine itself touches no platform.

#include <array>
#include <cstdint>

#include "board/count_and_list.h"

namespace flipdom {

// principalLine of the top level: entry i (1..depth) is the EmptySquares index of the move
// played at level i; entry depth is the move to play, entry 1 the move at the depth limit.
// 0 marks a level below the point where the line ended in a finished game (no move).
using PrincipalLine = std::array<int16_t, 61>;

class EngineHooks {
  public:
    virtual ~EngineHooks() = default;
    // Called at least once every 10,000 nodes; may throw to abandon the search for good.
    virtual void checkEscape() {}
    // The search records a new best top-level move (only when showThoughts is nonzero).
    virtual void drawThoughtsBox(int /*displayMode*/, int /*depth*/, int /*value*/,
                                 const PrincipalLine& /*line*/, const EmptySquares& /*empties*/) {}
    // At the start of every solve when showThoughts is nonzero.
    virtual void drawSolverNotice(int /*displayMode*/, int /*searchDepth*/) {}
    // The solver's bare line end at the text cursor after it has chosen a move.
    virtual void endTextLine() {}
};

} // namespace flipdom
