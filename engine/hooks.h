#pragma once
// What the computer player tells the game while it thinks, and the one thing it asks of it: the
// escape check, a new best move at the top of the search, the start of a solve and the solver's
// line end. The engine touches no platform and knows nothing of the screen: what, if anything,
// a report shows is the caller's choice. Every hook does nothing unless the caller overrides it.

#include "board/count_and_list.h"
#include "engine/types.h"

namespace flipdom {

class EngineHooks {
  public:
    virtual ~EngineHooks() = default;
    // Called at least once every 10,000 nodes; may throw to abandon the search for good.
    virtual void checkEscape() {}
    // The search records a new best top-level move: its value and the line below it, the line's
    // entries indexing `empties`.
    virtual void bestMoveFound(int /*depth*/, int /*value*/, const PrincipalLine& /*line*/,
                               const EmptySquares& /*empties*/) {}
    // At the start of every solve that has a square to fill; `searchDepth` as requested.
    virtual void solveStarted(int /*searchDepth*/) {}
    // The solver's bare line end at the text cursor after it has chosen a move.
    virtual void endTextLine() {}
};

} // namespace flipdom
