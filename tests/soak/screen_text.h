#pragma once
// Reading the text grid the game printed: rows, prompts and the side panel.

#include <string>
#include <string_view>

#include "board/board.h"
#include "platform/text.h"

namespace soak {

// Row r (1..25) from column `col` on, trailing blanks dropped.
std::string rowText(const platform::Text& text, int row, int col = 1);

bool rowStartsWith(const platform::Text& text, int row, std::string_view start);
bool shows(const platform::Text& text, std::string_view piece);

// The whole grid, for the message of a failure.
std::string gridDump(const platform::Text& text);

// The side panel: the colour the human plays and both disc counts, as printed.
struct SidePanel {
    flipdom::Side humanColour = flipdom::Side::Black;
    int humanDiscs = -1;
    int computerDiscs = -1;
};

// A SoakFailure when the panel is not printed as the game prints it.
SidePanel readSidePanel(const platform::Text& text);

// A SoakFailure when the title box's frame does not stand in rows 2 to 10, columns 2 to 14.
void checkTitleBox(const platform::Text& text);

} // namespace soak
