// The text layer: cursor, window, colours, printing, scrolling and the typed line, with a
// record of the characters on the 80x25 grid.

#include "platform/text.h"

#include <cassert>
#include <cstdlib>

#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace platform {

std::string numberText(int value) {
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : " ") + digits + " ";
}

Text::Text(Video& video, Keyboard& keyboard) : video_(video), keyboard_(keyboard) {
    video_.text_ = this;
    resetForMode();
}

Text::~Text() {
    video_.text_ = nullptr;
}

// A mode switch: whole window, cursor home, the mode's colours (light grey on black in text
// mode, the brightest attribute in graphics modes) and an empty grid.
void Text::resetForMode() {
    windowTop_ = 1;
    windowBottom_ = Rows;
    row_ = col_ = 1;
    foreground_ = video_.mode() == VideoMode::Text ? 7 : video_.maxAttribute();
    background_ = 0;
    clearGridRows(1, Rows);
}

int Text::columns() const {
    return video_.width() / 8;
}

void Text::clearGridRows(int top, int bottom) {
    assert(1 <= top && bottom <= Rows);
    for (int r = top; r <= bottom; ++r) grid_[r - 1].fill(' ');
}

void Text::clearScreen() {
    const int background = video_.mode() == VideoMode::Text ? background_ : 0;
    video_.clearTextRows(windowTop_, windowBottom_, background);
    clearGridRows(windowTop_, windowBottom_);
    row_ = windowTop_;
    col_ = 1;
}

void Text::setWindow(int topRow, int bottomRow) {
    if (topRow < 1 || bottomRow > Rows || topRow > bottomRow)
        throw PlatformFailure("set text window",
                              "rows " + std::to_string(topRow) + " to " + std::to_string(bottomRow),
                              "the rows must lie in 1..25, the first not below the last");
    windowTop_ = topRow;
    windowBottom_ = bottomRow;
    row_ = topRow;
    col_ = 1;
}

void Text::setWholeWindow() {
    setWindow(1, Rows);
}

void Text::locate(int row, int col) {
    if (row < 1 || row > Rows || col < 1 || col > columns())
        throw PlatformFailure("locate cursor",
                              "row " + std::to_string(row) + ", column " + std::to_string(col),
                              "outside the " + std::to_string(columns()) + "x25 text grid");
    row_ = row;
    col_ = col;
}

int Text::cursorRow() const {
    return row_;
}
int Text::cursorCol() const {
    return col_;
}

// To column 1 of the next row; on the window's last row the window scrolls up instead.
void Text::newLine() {
    assert(1 <= windowTop_ && windowTop_ <= windowBottom_ && windowBottom_ <= Rows);
    col_ = 1;
    if (row_ == windowBottom_) {
        const int background = video_.mode() == VideoMode::Text ? background_ : 0;
        video_.scrollTextRows(windowTop_, windowBottom_, background);
        for (int r = windowTop_; r < windowBottom_; ++r) grid_[r - 1] = grid_[r];
        clearGridRows(windowBottom_, windowBottom_);
    } else if (row_ < Rows) {
        ++row_;
    }
}

void Text::putCharacter(uint8_t character) {
    if (col_ > columns()) newLine();
    // The cursor is always on the grid: rows 1..25, columns 1..80 (40 in the 320x200 mode).
    assert(1 <= row_ && row_ <= Rows && 1 <= col_ && col_ <= columns());
    assert(static_cast<std::size_t>(col_) <= grid_[0].size());
    const bool textMode = video_.mode() == VideoMode::Text;
    video_.paintCell(row_, col_, character, foreground_, textMode ? background_ : 0);
    grid_[row_ - 1][col_ - 1] = static_cast<char>(character);
    ++col_;
}

void Text::print(std::string_view cp437, bool endLine) {
    for (char c : cp437) putCharacter(static_cast<uint8_t>(c));
    if (endLine) newLine();
}

void Text::printNumber(int value, bool endLine) {
    print(numberText(value), endLine);
}

void Text::setForeground(int attribute) {
    const int highest = video_.mode() == VideoMode::Text ? 15 : video_.maxAttribute();
    if (attribute < 0 || attribute > highest)
        throw PlatformFailure("set text colour", "attribute " + std::to_string(attribute),
                              "not in 0.." + std::to_string(highest) + " in this mode");
    foreground_ = attribute;
}

void Text::setBackground(int colour) {
    if (video_.mode() != VideoMode::Text) {
        video_.setPalette(0, colour);
        return;
    }
    if (colour < 0 || colour > 15)
        throw PlatformFailure("set text background", "colour " + std::to_string(colour),
                              "not in 0..15");
    background_ = colour;
}

// Extended keys and control characters other than Enter and Backspace are ignored: the line
// is only typed and erased.
std::string Text::inputLine(std::string_view prompt) {
    print(prompt);
    print("? ");
    std::string typed;
    for (;;) {
        const std::optional<KeyCode> key = keyboard_.poll();
        if (!key || key->extended()) continue;
        const auto c = static_cast<uint8_t>(key->character());
        if (c == 13) break;
        if (c == 8) {
            if (typed.empty()) continue;
            typed.pop_back();
            if (col_ > 1) {
                --col_;
            } else if (row_ > 1) {
                --row_;
                col_ = columns();
            }
            putCharacter(' ');
            --col_;
        } else if (c >= 32 && typed.size() < 255) {
            typed += static_cast<char>(c);
            putCharacter(c);
        }
    }
    newLine();
    return typed;
}

std::string Text::gridRow(int row) const {
    if (row < 1 || row > Rows) return std::string(80, ' ');
    return std::string(grid_[row - 1].data(), 80);
}

} // namespace platform
