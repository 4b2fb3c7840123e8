#include "display/title.h"

#include <array>
#include <string_view>

#include "display/game_palette.h"
#include "display/screen_layout.h"
#include "platform/picture.h"

namespace flipdom {
namespace {

constexpr int TitleAttribute = 3; // black on the blue background
constexpr int TextAttribute = 5;

// Rows 2 to 10 from column 2, 13 cells each, framed with the half blocks of code page 437: the
// title, a two-line subtitle, an empty line and three lines of credits.
constexpr std::string_view TopEdge = "\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC";
constexpr std::string_view BottomEdge = "\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF";
constexpr std::string_view LeftEdge = "\xDD";
constexpr std::string_view RightEdge = "\xDE";
constexpr std::array<std::string_view, 7> TitleLines{
    "Flipdom 4.1", "Othello for", "  the PC   ", "           ",
    "  Flipdom  ", "    team   ", " March 1987",
};

// The label picture goes over the top of the title box.
constexpr std::size_t LabelPictureCapacity = 8004;
constexpr int LabelX = 8;
constexpr int LabelY = 21;

void drawTitleBox(platform::Text& text) {
    text.setWholeWindow();
    int row = layout::TitleRow;
    text.locate(row++, layout::TitleCol);
    text.print(TopEdge);
    for (std::string_view line : TitleLines) {
        text.locate(row++, layout::TitleCol);
        text.print(LeftEdge);
        text.print(line);
        text.print(RightEdge);
    }
    text.locate(row, layout::TitleCol);
    text.print(BottomEdge);
}

void drawLabelPicture(platform::Machine& machine) {
    machine.video.resetClip();
    platform::ImageBuffer labelPicture(LabelPictureCapacity);
    platform::loadPicture(machine.disk, "fdmlab.ega", labelPicture);
    machine.video.putImage(LabelX, LabelY, labelPicture, platform::RasterOp::Replace);
}

void drawLevelLine(platform::Text& text, bool ega, Level levelIndex) {
    // The level's word and, on the EGA path, its text attribute.
    const LevelStyle& style = levelStyle(levelIndex);
    text.setWholeWindow();
    text.locate(layout::LevelRow, layout::PanelCol);
    if (ega) text.setForeground(style.colour.attribute);
    text.print("Level =");
    text.locate(layout::LevelRow + 1, layout::PanelCol);
    text.print(style.word);
    if (ega) text.setForeground(TextAttribute);
}

} // namespace

// On the CGA path no colour is touched and the label picture is not used.
Level drawTitleAndLabels(platform::Machine& machine, DisplayPath displayMode,
                         std::optional<Level> level) {
    bool ega = displayMode == DisplayPath::Ega;
    if (ega) {
        machine.video.setPalette(WhiteDiscColour);
        machine.text.setForeground(TitleAttribute);
    }
    drawTitleBox(machine.text);
    if (ega) {
        drawLabelPicture(machine);
        machine.text.setForeground(TextAttribute);
    }
    const Level levelIndex = level.value_or(Level::Novice);
    drawLevelLine(machine.text, ega, levelIndex);
    return levelIndex;
}

} // namespace flipdom
