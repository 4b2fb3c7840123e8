#include "game/side_panel.h"

namespace flipdom {
namespace {

void printCount(platform::Text& text, int row, const char* label, int count) {
    text.locate(row, 67);
    text.print(label);
    text.printNumber(count, true);
}

} // namespace

void drawSidePanel(platform::Machine& pc, const GameState& g) {
    platform::Text& text = pc.text;
    text.setWholeWindow();
    if (g.egaPath()) text.setForeground(4);
    bool humanWhite = g.humanColour == WhiteDisc;
    text.locate(3, 67);
    text.print("Human");
    printCount(text, 4, humanWhite ? "White:" : "Black:", humanWhite ? g.whiteCount : g.blackCount);
    text.locate(6, 67);
    text.print("Computer");
    printCount(text, 7, humanWhite ? "Black:" : "White:", humanWhite ? g.blackCount : g.whiteCount);
    text.locate(13, 67);
}

} // namespace flipdom
