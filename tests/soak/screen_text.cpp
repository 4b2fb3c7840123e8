#include "screen_text.h"

#include <optional>

#include "board/board.h"
#include "soak_machine.h"

namespace soak {
namespace {

constexpr int PanelCol = 67;

// "White: 12 " or "Black: 3 " at the panel's column: the colour and the count.
std::pair<flipdom::Side, int> panelCount(const platform::Text& text, int row) {
    const std::string line = rowText(text, row, PanelCol);
    std::optional<flipdom::Side> colour;
    if (line.rfind("White: ", 0) == 0) colour = flipdom::Side::White;
    if (line.rfind("Black: ", 0) == 0) colour = flipdom::Side::Black;
    const std::string number = line.substr(std::min<std::size_t>(line.size(), 7));
    if (!colour || number.empty() || number.size() > 2 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        throw SoakFailure("side panel row " + std::to_string(row) + " reads \"" + line + "\"");
    return {*colour, std::stoi(number)};
}

} // namespace

std::string rowText(const platform::Text& text, int row, int col) {
    std::string line = text.gridRow(row).substr(col - 1);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

bool rowStartsWith(const platform::Text& text, int row, std::string_view start) {
    return text.gridRow(row).starts_with(start);
}

bool shows(const platform::Text& text, std::string_view piece) {
    for (int row = 1; row <= platform::Text::Rows; ++row)
        if (text.gridRow(row).find(piece) != std::string::npos) return true;
    return false;
}

std::string gridDump(const platform::Text& text) {
    std::string dump;
    for (int row = 1; row <= platform::Text::Rows; ++row) {
        dump += '|';
        dump += rowText(text, row);
        dump += '\n';
    }
    return dump;
}

// The panel at column 67: "Human" on row 3 with its count on row 4, "Computer" on row 6
// with its count on row 7.
SidePanel readSidePanel(const platform::Text& text) {
    if (rowText(text, 3, PanelCol) != "Human" || rowText(text, 6, PanelCol) != "Computer")
        throw SoakFailure("the side panel does not show Human and Computer");
    const auto [human, humanDiscs] = panelCount(text, 4);
    const auto [computer, computerDiscs] = panelCount(text, 7);
    if (computer == human) throw SoakFailure("the side panel shows one colour twice");
    return {human, humanDiscs, computerDiscs};
}

// The frame in the half blocks of code page 437: lower halves along the top, upper halves
// along the bottom, a left and a right half on every row between.
void checkTitleBox(const platform::Text& text) {
    auto framed = [&text](int row) {
        const std::string cells = text.gridRow(row).substr(1, 13);
        if (row == 2) return cells == std::string(13, '\xDC');
        if (row == 10) return cells == std::string(13, '\xDF');
        return cells.front() == '\xDD' && cells.back() == '\xDE';
    };
    for (int row = 2; row <= 10; ++row)
        if (!framed(row))
            throw SoakFailure("the title box is not in its place at row " + std::to_string(row) +
                              ":\n" + gridDump(text));
}

} // namespace soak
