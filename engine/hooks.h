#pragma once
// What the computer player may ask of the game while it thinks: the escape check, and the
// drawing of the thoughts box and the solver's notice. The engine itself touches no platform;
// every hook does nothing unless the caller overrides it.

#include "board/count_and_list.h"
#include "engine/types.h"

namespace flipdom {

class EngineHooks {
  public:
    virtual ~EngineHooks() = default;
    // Called at least once every 10,000 nodes; may throw to abandon the search for good.
    virtual void checkEscape() {}
    // The search records a new best top-level move (only when the thoughts are shown).
    virtual void drawThoughtsBox(DisplayPath /*path*/, int /*depth*/, int /*value*/,
                                 const PrincipalLine& /*line*/, const EmptySquares& /*empties*/) {}
    // At the start of every solve when the thoughts are shown.
    virtual void drawSolverNotice(DisplayPath /*path*/, int /*searchDepth*/) {}
    // The solver's bare line end at the text cursor after it has chosen a move.
    virtual void endTextLine() {}
};

} // namespace flipdom
