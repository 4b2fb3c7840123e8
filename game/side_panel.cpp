#include "game/side_panel.h"

#include "display/screen_layout.h"

namespace flipdom {
namespace {

// A side's name and its disc count on the row given.
void printCount(platform::Text& text, int row, const DiscCounts& discs, Side side) {
    text.locate(row, layout::PanelCol);
    text.print(side == Side::White ? "White:" : "Black:");
    text.printNumber(discs.discsOf(side), true);
}

} // namespace

void drawSidePanel(platform::Text& text, bool ega, const DiscCounts& discs,
                   std::optional<Side> human) {
    text.setWholeWindow();
    if (ega) text.setForeground(4);
    const Side shown = human.value_or(Side::Black);
    text.locate(layout::HumanRow, layout::PanelCol);
    text.print("Human");
    printCount(text, layout::HumanRow + 1, discs, shown);
    text.locate(layout::ComputerRow, layout::PanelCol);
    text.print("Computer");
    printCount(text, layout::ComputerRow + 1, discs, opponentOf(shown));
    text.locate(layout::TimeUsedRow, layout::PanelCol);
}

} // namespace flipdom
