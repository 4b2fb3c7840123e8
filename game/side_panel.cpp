#include "game/side_panel.h"

namespace flipdom {
namespace {

// A side's name and its disc count on the row given.
void printCount(platform::Text& text, int row, const GameState& g, Side side) {
    text.locate(row, 67);
    text.print(side == Side::White ? "White:" : "Black:");
    text.printNumber(g.discsOf(side), true);
}

} // namespace

void drawSidePanel(platform::Machine& pc, const GameState& g) {
    platform::Text& text = pc.text;
    text.setWholeWindow();
    if (g.egaPath()) text.setForeground(4);
    const Side human = g.humanColour.value_or(Side::Black);
    text.locate(3, 67);
    text.print("Human");
    printCount(text, 4, g, human);
    text.locate(6, 67);
    text.print("Computer");
    printCount(text, 7, g, opponentOf(human));
    text.locate(13, 67);
}

} // namespace flipdom
