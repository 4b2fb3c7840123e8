#pragma once
// What the settings screen draws: the picture's place, the highlight bar and the marks.

#include <cstddef>

#include "platform/video.h"
#include "settings/settings_file.h"
#include "settings/settings_items.h"

namespace flipdom {

// The picture is drawn with exclusive-or over a box of this attribute, at the box's corner.
constexpr ItemRect PictureBox{92, 28, 531, 307};
constexpr int PictureBoxAttribute = 5;

// A 10x11 patch of the picture that shows an unmarked option; the mark has the same size.
constexpr ItemRect BlankMarkPatch{191, 84, 200, 94};
constexpr int MarkWidth = BlankMarkPatch.x2 - BlankMarkPatch.x1 + 1;
constexpr int MarkHeight = BlankMarkPatch.y2 - BlankMarkPatch.y1 + 1;

// Capacities of the screen's image buffers, which the picture files must fit.
constexpr std::size_t MenuPictureCapacity = 64004;
constexpr std::size_t MarkImageCapacity = 404;
constexpr std::size_t HighlightSaveCapacity = 8004;

// The screen's image buffers, which live only while the screen runs.
struct SettingsImages {
    platform::ImageBuffer menuPicture{MenuPictureCapacity};
    platform::ImageBuffer checkMarkImage{MarkImageCapacity};
    platform::ImageBuffer blankMarkImage{MarkImageCapacity};    // copied from BlankMarkPatch
    platform::ImageBuffer highlightSave{HighlightSaveCapacity}; // the screen under the bar
};

// Saves the item's highlight rectangle and draws it back inverted, in complementary colours.
void highlight(platform::Video& video, SettingsImages& images, int item);

// Puts back what the bar covered on the item.
void removeHighlight(platform::Video& video, const SettingsImages& images, int item);

// Draws the mark or the unmarked look at every item that has a mark position, in item order.
void drawMarks(platform::Video& video, const SettingsImages& images, const SettingsValues& values);

} // namespace flipdom
