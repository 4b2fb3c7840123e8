#pragma once
// What the settings screen draws after its picture: the highlight bar and the marks.

#include "platform/video.h"
#include "settings/settings_file.h"

namespace flipdom {

// The screen's image buffers, which live only while the screen runs.
struct SettingsImages {
    platform::ImageBuffer MenuPicture{64004};
    platform::ImageBuffer CheckMarkImage{404};
    platform::ImageBuffer BlankMarkImage{404}; // a patch of the picture: an unmarked option
    platform::ImageBuffer HighlightSave{8004}; // the screen under the bar
};

// Saves the item's highlight rectangle and draws it back inverted, in complementary colours.
void highlight(platform::Video& video, SettingsImages& images, int item);

// Puts back what the bar covered on the item.
void removeHighlight(platform::Video& video, const SettingsImages& images, int item);

// Draws the mark or the unmarked look at every item that has a mark position, in item order.
void drawMarks(platform::Video& video, const SettingsImages& images, const SettingsValues& values);

} // namespace flipdom
