#pragma once
// The box left of the board where the computer shows its thinking.

#include "engine/hooks.h"
#include "platform/text.h"

namespace flipdom {

// The value of the best move so far and the line the search expects, one move a row, the move
// to play at the top; from text row 11 down to row depth + 15, columns 3 to 13.
void drawThoughtsBox(platform::Text& text, int displayMode, int depth, int value,
                     const PrincipalLine& line, const EmptySquares& empties);

// The solver's notice in the same place, with the same height as the thoughts box.
void drawSolverNotice(platform::Text& text, int displayMode, int searchDepth);

// The solver's bare line end after its move is chosen. Left out when the cursor stands on the
// screen's last row (after the notice of depth 9), where a line end would scroll the board up.
void endSolverLine(platform::Text& text);

} // namespace flipdom
