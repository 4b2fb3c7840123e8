#pragma once
// Where the game screen's text stands, in the text rows (1 to 25) and columns (1 to 80) of the
// PC: the title box top left, the thoughts box below it, the board in the middle, the side
// panel on the right and the two message rows under the board.

namespace flipdom::layout {

// The title box, its top left corner; the thoughts box below it, at columns 3 to 13, from its
// top edge down to the row under the line's last move (FirstMoveRow + depth).
constexpr int TitleRow = 2;
constexpr int TitleCol = 2;
constexpr int ThoughtsTopRow = 11;
constexpr int ThoughtsCol = 3;
constexpr int ThoughtsRightCol = 13;
constexpr int ThoughtsFirstMoveRow = 15; // the move to play; the line goes on downwards

// The side panel, all in one column: each player's name with its disc count on the row below,
// "Time Used" with both clocks two rows under it, and the level's line.
constexpr int PanelCol = 67;
constexpr int HumanRow = 3;
constexpr int ComputerRow = 6;
constexpr int TimeUsedRow = 13;
constexpr int WhiteClockRow = 15;
constexpr int BlackClockRow = 16;
constexpr int LevelRow = 20;

// The message rows under the board: the prompt or report, the line under it, and the text
// window they scroll in (from the first message row to the screen's last). A message that
// replaces another is padded to MessageWidth cells, up to the side panel.
constexpr int MessageRow = 23;
constexpr int SecondMessageRow = 24;
constexpr int MessageWindowBottom = 25;
constexpr int MessageWidth = PanelCol;

} // namespace flipdom::layout
