#pragma once
// Text output on the 80x25 grid laid over the graphics screen, and in the colour text mode:
// window, cursor, colours, printing with or without a line end, and the typed-line input.
// Characters are bytes of code page 437.

#include <array>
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
    // Rows of the text grid; its columns are 80 (40 in the 320x200 mode).
    static constexpr int Rows = 25;

    Text(Video& video, Keyboard& keyboard);
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Clears the text window (the whole screen when the window is the whole screen), graphics
    // included, and puts the cursor at the window's first row, column 1.
    void clearScreen();
    // Rows topRow..bottomRow become the window; the cursor goes to its first row, column 1.
    void setWindow(int topRow, int bottomRow);
    void setWholeWindow();
    void locate(int row, int col);
    int cursorRow() const;
    int cursorCol() const;
    int columns() const;

    // Prints at the cursor. In graphics modes every character repaints its whole cell: glyph
    // pixels in the foreground attribute, the rest in attribute 0. A line end moves the cursor
    // to column 1 of the next row, scrolling the window when that row lies past its last row.
    // A character that would fall past the last column goes to the start of the next row.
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
    // The adapter tells the text layer of every mode switch.
    friend class Video;
    void resetForMode();

    // The cursor to the next row (scrolling the window at its last row); one character at the
    // cursor, in the framebuffer and the grid; grid rows emptied.
    void newLine();
    void putCharacter(uint8_t character);
    void clearGridRows(int top, int bottom);

    Video& video_;
    Keyboard& keyboard_;
    int windowTop_ = 1;
    int windowBottom_ = Rows;
    int row_ = 1;
    int col_ = 1;
    int foreground_ = 7;
    int background_ = 0;
    std::array<std::array<char, 80>, Rows> grid_{};
};

} // namespace platform
