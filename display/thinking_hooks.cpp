#include "display/thinking_hooks.h"

#include "display/thoughts_box.h"

namespace flipdom {

void ThinkingHooks::checkEscape() {
    pc_.keyboard.checkEscape();
}

void ThinkingHooks::bestMoveFound(int depth, int value, const PrincipalLine& line,
                                  const EmptySquares& empties) {
    if (showThoughts_) drawThoughtsBox(pc_.text, path_, depth, value, line, empties);
}

void ThinkingHooks::solveStarted(int searchDepth) {
    if (showThoughts_) drawSolverNotice(pc_.text, path_, searchDepth);
}

// The line end is the solver's own, written whether or not the thoughts are shown.
void ThinkingHooks::endTextLine() {
    endSolverLine(pc_.text);
}

} // namespace flipdom
