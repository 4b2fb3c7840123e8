#pragma once
// Text output on the 80x25 grid laid over the graphics screen, and in the colour text mode:
// window, cursor, colours, printing with or without a line end, and the typed-line input.
// Characters are bytes of code page 437.

#include <string>
#include <string_view>

namespace platform {

class Video;
class Keyboard;

// The number format of the whole program: a blank or a minus sign, the digits, one blank.
// 7 gives " 7 ", -250 gives "-250 ".
std::string numberText(int value);

class Text {
public:
    Text(Video& video, Keyboard& keyboard);

    // Clears the text window (the whole screen when the window is the whole screen), graphics
    // included, and puts the cursor at the window's first row, column 1.
    void clearScreen();
    void setWindow(int topRow, int bottomRow);
    void setWholeWindow();
    void locate(int row, int col);
    int cursorRow() const;
    int cursorCol() const;

    // Prints at the cursor. In graphics modes every character repaints its whole cell: glyph
    // pixels in the foreground attribute, the rest in attribute 0. A line end moves the cursor
    // to column 1 of the next row, scrolling the window when that row lies past its last row.
    void print(std::string_view cp437, bool endLine = false);
    void printNumber(int value, bool endLine = false);

    void setForeground(int attribute);
    // In the 16-colour mode: the EGA colour of attribute 0. In text mode: the cell background.
    void setBackground(int colour);

    // Prints the prompt and "? ", echoes what is typed (Backspace edits, at most 255
    // characters), ends the line at Enter and returns the typed text.
    std::string inputLine(std::string_view prompt);

    // The characters last printed into row r (1..25), 80 bytes of code page 437; blanks where
    // nothing was printed since the last clear or mode switch.
    std::string gridRow(int row) const;

private:
    // Window, cursor, colours and the text grid; laid out as the implementation sees fit.
};

} // namespace platform
