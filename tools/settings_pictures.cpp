#include "tools/settings_pictures.h"

#include <array>
#include <string_view>

#include "settings/settings_drawing.h"
#include "settings/settings_items.h"
#include "tools/picture_text.h"

namespace flipdom {
namespace {

// Attributes of the settings screen's palette.
constexpr int Blue = 0;                   // the panels, the headings and the frame
constexpr int BlackDisc = 1;              // dark grey
constexpr int WhiteDisc = 2;              // white
constexpr int Grey = PictureBoxAttribute; // the box, showing through the plain parts
constexpr int LightText = 15; // labels and the tick; the inverted bar shows them in Blue on it

constexpr int LabelIndent = 5;

// The panels that hold the items, each a little larger than its highlight rectangles and
// mark positions.
constexpr std::array<ItemRect, 6> Panels{{
    {104, 64, 206, 144},  // levels
    {224, 64, 318, 117},  // set up or new game
    {334, 64, 526, 117},  // colour
    {334, 121, 526, 144}, // start
    {96, 220, 374, 297},  // Master depth
    {386, 220, 524, 269}, // thoughts
}};

// The start item is a button: a light frame inside its panel, around its rectangle.
constexpr ItemRect StartFrame{336, 123, 524, 142};

struct Lettering {
    int x, y;
    std::string_view text;
};

constexpr int HeadingRow = 50;
constexpr int MasterHeadingRow = 205;

constexpr std::array<Lettering, 5> Headings{{
    {106, HeadingRow, "Level"},
    {226, HeadingRow, "Start"},
    {336, HeadingRow, "You play"},
    {98, MasterHeadingRow, "Search depth"},
    {388, MasterHeadingRow, "Show thinking"},
}};

// By item; the start item's label is centred in its button.
constexpr std::array<std::string_view, SettingsItemCount> Labels{
    "Novice",
    "Advanced",
    "Master",
    "Set up",
    "New game",
    "Black (moves first)",
    "White",
    "START THE GAME",
    "2 plies (half-moves)",
    "3 plies",
    "4 plies",
    "5 plies",
    "6 plies",
    "Yes",
    "No",
};

constexpr Lettering Title{0, 34, "Choose your game"};
constexpr Lettering Help{0, 154, "Arrow keys move the bar, Enter chooses."};

// The Master-only items below a rule across the box, broken by its caption.
constexpr Lettering MasterCaption{0, 182, "Master level only"};
constexpr int RuleY = 189;
constexpr int RuleGap = 8;

// A row of discs in the free corner below the thoughts, White and Black in turn.
constexpr int DiscY = 287;
constexpr std::array<int, 4> DiscX{425, 445, 465, 485};
constexpr int DiscRadius = 8;
constexpr double DiscAspect = 0.8;

// The x at which `text` stands centred between the rectangle's sides.
int centredX(const ItemRect& r, std::string_view text) {
    return (r.x1 + r.x2 + 1 - textWidth(text)) / 2;
}

// A double line along the edge of the box.
void drawFrame(platform::Video& video) {
    video.box(PictureBox.x1, PictureBox.y1, PictureBox.x2, PictureBox.y2, Blue, false);
    video.box(PictureBox.x1 + 3, PictureBox.y1 + 3, PictureBox.x2 - 3, PictureBox.y2 - 3, Blue,
              false);
}

// Each item's label at the top of its highlight rectangle, clear of its mark position.
void drawLabels(platform::Video& video) {
    for (int item = 1; item <= SettingsItemCount; ++item) {
        const ItemRect& r = settingsItem(item).highlight;
        std::string_view label = Labels[item - 1];
        int x = item == StartItem ? centredX(r, label) : r.x1 + LabelIndent;
        drawText(video, x, r.y1, label, LightText);
    }
}

// Lettering in the headings' colour, centred in the box.
void drawCentred(platform::Video& video, const Lettering& lettering) {
    drawText(video, centredX(PictureBox, lettering.text), lettering.y, lettering.text, Blue);
}

// The title, the help line, the group headings and the rule above the Master-only items.
void drawNotes(platform::Video& video) {
    drawCentred(video, Title);
    drawCentred(video, Help);
    for (const Lettering& heading : Headings)
        drawText(video, heading.x, heading.y, heading.text, Blue);
    drawCentred(video, MasterCaption);
    int captionX = centredX(PictureBox, MasterCaption.text);
    int captionEnd = captionX + textWidth(MasterCaption.text);
    video.line(Panels[4].x1, RuleY, captionX - RuleGap, RuleY, Blue);
    video.line(captionEnd + RuleGap, RuleY, Panels[5].x2, RuleY, Blue);
}

// Outlined in the panels' blue so that the fill stops at the outline.
void drawDiscs(platform::Video& video) {
    for (std::size_t i = 0; i < DiscX.size(); ++i) {
        video.ellipse(DiscX[i], DiscY, DiscRadius, Blue, DiscAspect);
        video.fill(DiscX[i], DiscY, i % 2 == 0 ? WhiteDisc : BlackDisc, Blue);
    }
}

// Copies the picture's box as the game must load it: exclusive-or with the box attribute
// turns every attribute drawn here back into itself on the screen.
Picture captureForExclusiveOr(platform::Video& video) {
    Picture look{platform::ImageBuffer(MenuPictureCapacity), platform::VideoMode::Ega16Colour};
    video.getImage(PictureBox.x1, PictureBox.y1, PictureBox.x2, PictureBox.y2, look.image);
    video.box(PictureBox.x1, PictureBox.y1, PictureBox.x2, PictureBox.y2, Grey, true);
    video.putImage(PictureBox.x1, PictureBox.y1, look.image, platform::RasterOp::Xor);
    Picture picture{platform::ImageBuffer(MenuPictureCapacity), platform::VideoMode::Ega16Colour};
    video.getImage(PictureBox.x1, PictureBox.y1, PictureBox.x2, PictureBox.y2, picture.image);
    return picture;
}

} // namespace

Picture drawSettingsPicture(platform::Video& video) {
    video.setMode(platform::VideoMode::Ega16Colour);
    video.box(PictureBox.x1, PictureBox.y1, PictureBox.x2, PictureBox.y2, Grey, true);
    drawFrame(video);
    for (const ItemRect& panel : Panels)
        video.box(panel.x1, panel.y1, panel.x2, panel.y2, Blue, true);
    video.box(StartFrame.x1, StartFrame.y1, StartFrame.x2, StartFrame.y2, LightText, false);
    drawLabels(video);
    drawNotes(video);
    drawDiscs(video);
    return captureForExclusiveOr(video);
}

// A tick: a short stroke down to the bottom, a long one up to the top right, two pixels wide.
Picture drawCheckMark(platform::Video& video) {
    video.setMode(platform::VideoMode::Ega16Colour);
    video.box(0, 0, MarkWidth - 1, MarkHeight - 1, Blue, true);
    for (int dx = 0; dx < 2; ++dx) {
        video.line(1 + dx, 5, 4 + dx, 8, LightText);
        video.line(4 + dx, 8, 8 + dx, 1, LightText);
    }
    Picture picture{platform::ImageBuffer(MarkImageCapacity), platform::VideoMode::Ega16Colour};
    video.getImage(0, 0, MarkWidth - 1, MarkHeight - 1, picture.image);
    return picture;
}

} // namespace flipdom
