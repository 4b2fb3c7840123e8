#include "game/side_panel.h"

#include "display/screen_layout.h"

namespace flipdom {
namespace {

// A side's name and its disc count on the row given.
void printCount(platform::Text& text, int row, const GameState& g, Side side) {
    text.locate(row, layout::PanelCol);
    text.print(side == Side::White ? "White:" : "Black:");
    text.printNumber(g.discsOf(side), true);
}

} // namespace

void drawSidePanel(platform::Machine& pc, const GameState& g) {
    platform::Text& text = pc.text;
    text.setWholeWindow();
    if (g.egaPath()) text.setForeground(4);
    const Side human = g.humanColour.value_or(Side::Black);
    text.locate(layout::HumanRow, layout::PanelCol);
    text.print("Human");
    printCount(text, layout::HumanRow + 1, g, human);
    text.locate(layout::ComputerRow, layout::PanelCol);
    text.print("Computer");
    printCount(text, layout::ComputerRow + 1, g, opponentOf(human));
    text.locate(layout::TimeUsedRow, layout::PanelCol);
}

} // namespace flipdom
