#include "settings/settings_drawing.h"

#include "settings/settings_items.h"

namespace flipdom {

void highlight(platform::Video& video, SettingsImages& images, int item) {
    const ItemRect& r = settingsItem(item).highlight;
    video.getImage(r.x1, r.y1, r.x2, r.y2, images.HighlightSave);
    video.putImage(r.x1, r.y1, images.HighlightSave, platform::RasterOp::InvertedReplace);
}

void removeHighlight(platform::Video& video, const SettingsImages& images, int item) {
    const ItemRect& r = settingsItem(item).highlight;
    video.putImage(r.x1, r.y1, images.HighlightSave, platform::RasterOp::Replace);
}

void drawMarks(platform::Video& video, const SettingsImages& images, const SettingsValues& values) {
    for (int item = 1; item <= SettingsItemCount; ++item) {
        const SettingsItem& entry = settingsItem(item);
        if (!entry.hasMark) continue;
        const platform::ImageBuffer& look =
            isMarked(values, item) ? images.CheckMarkImage : images.BlankMarkImage;
        video.putImage(entry.mark.x, entry.mark.y, look, platform::RasterOp::Replace);
    }
}

} // namespace flipdom
