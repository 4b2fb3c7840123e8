#include "display/thoughts_box.h"

#include <string_view>

#include "display/screen_layout.h"

namespace flipdom {
namespace {

constexpr int BoxAttribute = 11;
constexpr int AfterBoxAttribute = 6;
using layout::ThoughtsCol, layout::ThoughtsRightCol, layout::ThoughtsTopRow,
    layout::ThoughtsFirstMoveRow;

// The rows of both boxes, 11 cells each, in the half blocks of code page 437.
constexpr std::string_view TopEdge = "\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC";
constexpr std::string_view BottomEdge = "\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF";
constexpr std::string_view ValueHeading = "\xDD  Value  \xDE";
constexpr std::string_view ValueStart = "\xDD  ";
constexpr std::string_view MoveHeading = "\xDDROW  COL \xDE";
constexpr std::string_view MoveStart = "\xDD ";
constexpr std::string_view RightEdge = "\xDE";
constexpr std::string_view EmptyRow = "\xDD         \xDE";
constexpr std::string_view SolverLines[] = {"\xDD Perfect \xDE", "\xDD Endgame \xDE",
                                            "\xDD Solving.\xDE"};

void printAt(platform::Text& text, int row, std::string_view cp437, bool endLine = false) {
    text.locate(row, ThoughtsCol);
    text.print(cp437, endLine);
}

// One move of the line: its row and column numbers. An entry of 0 (the line ended in a finished
// game before this level) leaves the row blank inside its frame.
void printMove(platform::Text& text, int row, int16_t entry, const EmptySquares& empties) {
    if (entry == 0) {
        printAt(text, row, EmptyRow);
        return;
    }
    printAt(text, row, MoveStart);
    text.printNumber(empties.row[entry]);
    text.print("  ");
    text.printNumber(empties.col[entry]);
    text.print(RightEdge);
}

} // namespace

// Redrawn in full at every better top-level move. A long value runs past the right edge, which
// is drawn again at its column afterwards.
void drawThoughtsBox(platform::Text& text, DisplayPath path, int depth, int value,
                     const PrincipalLine& line, const EmptySquares& empties) {
    text.setWholeWindow();
    if (path == DisplayPath::Ega) text.setForeground(BoxAttribute);
    printAt(text, ThoughtsTopRow, TopEdge, true);
    printAt(text, ThoughtsTopRow + 1, ValueHeading);
    printAt(text, ThoughtsTopRow + 2, ValueStart);
    text.printNumber(value);
    text.print("    ");
    text.locate(ThoughtsTopRow + 2, ThoughtsRightCol);
    text.print(RightEdge);
    printAt(text, ThoughtsTopRow + 3, MoveHeading);
    for (int i = 1; i <= depth; ++i)
        printMove(text, depth - i + ThoughtsFirstMoveRow, line[i], empties);
    printAt(text, depth + ThoughtsFirstMoveRow, BottomEdge, true);
    if (path == DisplayPath::Ega) text.setForeground(AfterBoxAttribute);
}

// Shown once at the start of a solve, in the place of the thoughts box and as high; the solver
// shows no progress. The blank rows are written from the bottom up.
void drawSolverNotice(platform::Text& text, DisplayPath path, int searchDepth) {
    text.setWholeWindow();
    if (path == DisplayPath::Ega) text.setForeground(BoxAttribute);
    printAt(text, ThoughtsTopRow, TopEdge, true);
    for (int i = 0; i < 3; ++i) printAt(text, ThoughtsTopRow + 1 + i, SolverLines[i]);
    for (int n = 1; n <= searchDepth; ++n)
        printAt(text, searchDepth - n + ThoughtsFirstMoveRow, EmptyRow);
    printAt(text, searchDepth + ThoughtsFirstMoveRow, BottomEdge, true);
    if (path == DisplayPath::Ega) text.setForeground(AfterBoxAttribute);
}

// The notice of depth 9 ends its bottom edge on row 24, which leaves the cursor on row 25; the
// line end there would scroll the whole screen, board, title and side panel, by one row. It
// moves nothing that anyone reads (every print after it places the cursor first), so it is
// dropped there and kept everywhere else.
void endSolverLine(platform::Text& text) {
    if (text.cursorRow() == platform::Text::Rows) return;
    text.print("", true);
}

} // namespace flipdom
