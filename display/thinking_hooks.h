#pragma once
// What the computer's thinking does on the PC: the Escape check, which also keeps the window
// alive, and, when the player asked to see the thoughts, the thoughts box and the solver's
// notice in the colours of the display path the game runs on.

#include "engine/hooks.h"
#include "platform/machine.h"

namespace flipdom {

class ThinkingHooks : public EngineHooks {
  public:
    ThinkingHooks(platform::Machine& pc, DisplayPath path, bool showThoughts)
        : pc_(pc), path_(path), showThoughts_(showThoughts) {}
    void checkEscape() override;
    void bestMoveFound(int depth, int value, const PrincipalLine& line,
                       const EmptySquares& empties) override;
    void solveStarted(int searchDepth) override;
    void endTextLine() override;

  private:
    platform::Machine& pc_;
    DisplayPath path_;
    bool showThoughts_;
};

} // namespace flipdom
