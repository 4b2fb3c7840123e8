#include "settings/settings_drawing.h"

#include "settings/settings_items.h"

namespace flipdom {

// Inverted replace turns each attribute a into 15 - a, so the label shows in the
// complementary colours of the picture.
void highlight(platform::Video& video, SettingsImages& images, int item) {
    const ItemRect& r = settingsItem(item).highlight;
    video.getImage(r.x1, r.y1, r.x2, r.y2, images.highlightSave);
    video.putImage(r.x1, r.y1, images.highlightSave, platform::RasterOp::InvertedReplace);
}

// highlightSave still holds the rectangle as it was before the bar.
void removeHighlight(platform::Video& video, const SettingsImages& images, int item) {
    const ItemRect& r = settingsItem(item).highlight;
    video.putImage(r.x1, r.y1, images.highlightSave, platform::RasterOp::Replace);
}

// Every position is drawn, marked or not, so that a cleared mark disappears.
void drawMarks(platform::Video& video, const SettingsImages& images, const SettingsValues& values) {
    for (int item = 1; item <= SettingsItemCount; ++item) {
        const SettingsItem& entry = settingsItem(item);
        if (!entry.hasMark) continue;
        const platform::ImageBuffer& look =
            isMarked(values, item) ? images.checkMarkImage : images.blankMarkImage;
        video.putImage(entry.mark.x, entry.mark.y, look, platform::RasterOp::Replace);
    }
}

} // namespace flipdom
