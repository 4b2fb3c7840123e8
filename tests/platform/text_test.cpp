// Text on the grid: number format, placement, cells, window scrolling, colours, typed lines.

#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/font.h"
#include "platform/video.h"
#include "tests/support/test_keys.h"

namespace {

using flipdom::test::TestKeys;
using platform::Keyboard;
using platform::Text;
using platform::Video;
using platform::VideoMode;

// A video adapter with its text layer and a keyboard fed from a list.
struct Screen {
    // The mode is set in the body, when all the members exist, so the text layer is already
    // attached to the video adapter when the mode changes.
    explicit Screen(VideoMode mode, const std::vector<platform::Key>& pressed = {})
        : keys(pressed) {
        video.setMode(mode);
    }
    // The order of these members matters: they are built from top to bottom, the keyboard needs
    // the keys, and the text layer needs both the video adapter and the keyboard.
    Video video;
    TestKeys keys;
    Keyboard keyboard{keys};
    Text text{video, keyboard};
};

// Whether cell (row, col) shows the glyph of `c` in `foreground` on `background`.
bool cellShows(const Video& video, int row, int col, uint8_t c, int foreground, int background) {
    // The grid has 25 rows in each mode, so a cell is 14 lines high on a 350-line screen and 8 on
    // a 200-line one.
    const int h = video.height() / 25;
    const auto rows = platform::glyph(c, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 8; ++x) {
            // Bit 7 of a glyph row is its leftmost pixel. Rows and columns count from 1 and pixels
            // from 0, so cell (3, 67) with 14 lines starts at pixel (528, 28).
            const int want = rows[y] >> (7 - x) & 1 ? foreground : background;
            if (video.pixel((col - 1) * 8 + x, (row - 1) * h + y) != want) return false;
        }
    return true;
}

std::string trimmed(std::string row) {
    // For a row of blanks the search returns npos. Adding 1 wraps that to 0, so the whole row is
    // erased and the result is empty.
    return row.erase(row.find_last_not_of(' ') + 1);
}

TEST(NumberText, SignPositionDigitsAndOneBlank) {
    // A number that is not negative has a blank where the minus sign would stand, and each number
    // is followed by one blank.
    const std::pair<int, const char*> cases[] = {
        {0, " 0 "}, {7, " 7 "}, {-250, "-250 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(platform::numberText(value), text);
}

TEST(TextPrint, PlacesCharactersInTheGridAndRepaintsWholeCells) {
    Screen s(VideoMode::Ega16Colour);
    // The screen is filled with colour 5 first, so that a cell whose background was not repainted
    // would show.
    s.video.box(0, 0, 639, 349, 5, true);
    s.text.setForeground(4);
    s.text.locate(3, 67);
    s.text.print("Human");
    EXPECT_EQ(s.text.cursorRow(), 3);
    EXPECT_EQ(s.text.cursorCol(), 72);
    // Column 67 of the screen is index 66 of the string.
    EXPECT_EQ(s.text.gridRow(3).substr(66, 5), "Human");
    EXPECT_EQ(s.text.gridRow(3).size(), 80u);
    EXPECT_TRUE(cellShows(s.video, 3, 67, 'H', 4, 0));
    EXPECT_TRUE(cellShows(s.video, 3, 71, 'n', 4, 0));
    // This is pixel (527, 28), the last one of column 66 on the first line of row 3.
    EXPECT_EQ(s.video.pixel(66 * 8 - 1, 2 * 14), 5) << "the cell to the left is untouched";
    s.text.locate(3, 67);
    s.text.print("  ");
    EXPECT_TRUE(cellShows(s.video, 3, 67, ' ', 4, 0)) << "a blank wipes the cell";
}

TEST(TextPrint, NumbersAndLineEnds) {
    Screen s(VideoMode::Ega16Colour);
    s.text.locate(4, 67);
    s.text.print("White:");
    s.text.printNumber(2, true);
    // The number is printed as " 2 ". Its leading blank separates it from the colon, and trimmed()
    // takes off the one behind it.
    EXPECT_EQ(trimmed(s.text.gridRow(4)), std::string(66, ' ') + "White: 2");
    EXPECT_EQ(s.text.cursorRow(), 5);
    EXPECT_EQ(s.text.cursorCol(), 1);
}

TEST(TextPrint, HalfBlocksAndTwoHundredLineCells) {
    Screen s(VideoMode::Cga2Colour);
    s.text.locate(25, 2);
    s.text.print("\xDC\xDD\xDE\xDF");
    EXPECT_TRUE(cellShows(s.video, 25, 2, 0xDC, 1, 0));
    EXPECT_TRUE(cellShows(s.video, 25, 5, 0xDF, 1, 0));
    EXPECT_EQ(s.video.pixel(8, 199), 1) << "the lower half block fills the cell's last row";
    EXPECT_EQ(s.video.pixel(8, 192), 0);
}

TEST(TextPrint, WrapsPastTheLastColumn) {
    Screen s(VideoMode::Ega16Colour);
    s.text.locate(1, 75);
    s.text.print("0123456789");
    // Columns 75 to 80 take six characters, 0 to 5, and the other four go on in row 2.
    EXPECT_EQ(s.text.gridRow(1).substr(74), "012345");
    EXPECT_EQ(trimmed(s.text.gridRow(2)), "6789");
    s.text.locate(5, 1);
    s.text.print(std::string(80, 'x'), true);
    // The 80th character fills the row. If wrapping and the line end each moved the cursor down,
    // it would be in row 7.
    EXPECT_EQ(s.text.cursorRow(), 6) << "a full line and its line end advance one row";
}

TEST(TextPrint, ThreeHundredTwentyColumnModeHasFortyColumns) {
    Screen s(VideoMode::Cga4Colour);
    EXPECT_EQ(s.text.columns(), 40);
    s.text.locate(1, 39);
    // The a and b fill columns 39 and 40, so the c wraps to row 2.
    s.text.print("abc");
    EXPECT_EQ(s.text.cursorRow(), 2);
    EXPECT_THROW(s.text.locate(1, 41), platform::PlatformFailure);
}

TEST(TextWindow, LineEndOnTheLastRowScrollsOnlyTheWindow) {
    Screen s(VideoMode::Ega16Colour);
    s.text.locate(22, 1);
    s.text.print("above");
    s.text.setWindow(23, 25);
    EXPECT_EQ(s.text.cursorRow(), 23);
    // "one", "two" and "three" fill rows 23 to 25. The line end after "three" scrolls "one" away,
    // and the one after "four" scrolls "two" away. That leaves "three", "four" and an empty last
    // row with the cursor in it.
    for (const char* line : {"one", "two", "three", "four"}) s.text.print(line, true);
    EXPECT_EQ(trimmed(s.text.gridRow(22)), "above");
    EXPECT_EQ(trimmed(s.text.gridRow(23)), "three");
    EXPECT_EQ(trimmed(s.text.gridRow(24)), "four");
    EXPECT_EQ(trimmed(s.text.gridRow(25)), "");
    EXPECT_EQ(s.text.cursorRow(), 25);
    EXPECT_TRUE(cellShows(s.video, 22, 1, 'a', 15, 0));
    EXPECT_TRUE(cellShows(s.video, 23, 1, 't', 15, 0)) << "pixels scroll with the grid";
    EXPECT_TRUE(cellShows(s.video, 24, 1, 'f', 15, 0));
    EXPECT_TRUE(cellShows(s.video, 25, 1, ' ', 15, 0));
}

TEST(TextWindow, ClearScreenClearsTheWindowOnly) {
    Screen s(VideoMode::Ega16Colour);
    s.video.box(0, 0, 639, 349, 5, true);
    s.text.locate(1, 1);
    s.text.print("top");
    s.text.setWindow(23, 25);
    s.text.clearScreen();
    EXPECT_EQ(s.text.cursorRow(), 23);
    EXPECT_EQ(trimmed(s.text.gridRow(1)), "top");
    EXPECT_EQ(s.video.pixel(300, 22 * 14 - 1), 5);
    EXPECT_EQ(s.video.pixel(300, 22 * 14), 0);
    s.text.setWholeWindow();
    s.text.clearScreen();
    EXPECT_EQ(trimmed(s.text.gridRow(1)), "");
    EXPECT_EQ(s.video.pixel(0, 0), 0);
}

TEST(TextWindow, BadRowsAreFailures) {
    Screen s(VideoMode::Ega16Colour);
    EXPECT_THROW(s.text.setWindow(0, 25), platform::PlatformFailure);
    EXPECT_THROW(s.text.setWindow(24, 23), platform::PlatformFailure);
    EXPECT_THROW(s.text.locate(26, 1), platform::PlatformFailure);
}

TEST(TextMode, ModeSwitchResetsWindowCursorColoursAndGrid) {
    Screen s(VideoMode::Ega16Colour);
    s.text.setWindow(23, 25);
    s.text.setForeground(4);
    s.text.print("gone");
    // The switch is made on the video adapter, not on the text layer, which must still drop its
    // window, colours and grid.
    s.video.setMode(VideoMode::Text);
    EXPECT_EQ(s.text.cursorRow(), 1);
    EXPECT_EQ(trimmed(s.text.gridRow(23)), "");
    s.text.print("x", true);
    EXPECT_TRUE(cellShows(s.video, 1, 1, 'x', 7, 0)) << "text mode starts light grey on black";
    // The lines start at row 2, so 30 of them run past the bottom and scroll, which keeps the
    // cursor in row 25.
    for (int i = 0; i < 30; ++i) s.text.print("line", true);
    EXPECT_EQ(s.text.cursorRow(), 25) << "the window is the whole screen again";
}

TEST(TextMode, ForegroundAndBackgroundColourTheCell) {
    Screen s(VideoMode::Text);
    s.text.setForeground(10);
    s.text.setBackground(1);
    s.text.print("A");
    EXPECT_TRUE(cellShows(s.video, 1, 1, 'A', 10, 1));
    EXPECT_EQ(s.video.rgb(10), 0x55FF55u);
    // The colours go from 0 to 15, so 16 is the first one refused.
    EXPECT_THROW(s.text.setForeground(16), platform::PlatformFailure);
}

TEST(TextGraphics, BackgroundColourIsTheEgaColourOfAttributeZero) {
    Screen s(VideoMode::Ega16Colour);
    // In this mode the call changes the colour that attribute 0 stands for, so pixels already on
    // the screen change at once, with nothing printed.
    s.text.setBackground(1);
    EXPECT_EQ(s.video.rgb(0), 0x0000AAu);
    EXPECT_EQ(s.video.shownPicture()[0], 0x0000AAu);
}

TEST(TextInput, PromptEchoBackspaceAndEnter) {
    // The backspace takes back the b, so the line read is "ac".
    auto keys = flipdom::test::typedKeys("ab\bc");
    keys.push_back(platform::Key::ofScan(platform::ScanCode::Up)); // an arrow key is ignored
    keys.push_back(platform::Key::ofCharacter('\r'));
    Screen s(VideoMode::Cga2Colour, keys);
    s.text.locate(10, 5);
    EXPECT_EQ(s.text.inputLine("Play Black"), "ac");
    // Four blanks stand before column 5, and inputLine() adds the question mark and blank itself.
    // The erased b must be gone from the grid as well as from the result.
    EXPECT_EQ(trimmed(s.text.gridRow(10)), "    Play Black? ac");
    EXPECT_EQ(s.text.cursorRow(), 11);
    EXPECT_EQ(s.text.cursorCol(), 1);
}

TEST(TextInput, AtMost255Characters) {
    // The 45 characters past the limit are dropped, and the input still goes on until Enter.
    auto keys = flipdom::test::typedKeys(std::string(300, 'y'));
    keys.push_back(platform::Key::ofCharacter('\r'));
    Screen s(VideoMode::Cga2Colour, keys);
    EXPECT_EQ(s.text.inputLine("Q").size(), 255u);
}

} // namespace
