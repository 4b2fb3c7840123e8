#include <gtest/gtest.h>

#include <set>

#include "platform/picture.h"
#include "settings/settings_items.h"

using namespace flipdom;

namespace {

constexpr int BoxX = 92, BoxY = 28, BoxWidth = 440, BoxHeight = 280;
constexpr int MarkWidth = 10, MarkHeight = 11;
constexpr int PatchX = 191, PatchY = 84;

// The shipped settings picture as the game shows it: over a box of attribute 5 with
// exclusive-or.
class SettingsPicturesTest : public testing::Test {
  protected:
    void SetUp() override {
        video.setMode(platform::VideoMode::Ega16Colour);
        video.box(BoxX, BoxY, BoxX + BoxWidth - 1, BoxY + BoxHeight - 1, 5, true);
        platform::loadPicture(data, "scrn.ega", menu);
        video.putImage(BoxX, BoxY, menu, platform::RasterOp::Xor);
    }

    // The 10x11 pixels at (x, y).
    std::vector<int> markArea(int x, int y) const {
        std::vector<int> pixels;
        for (int dy = 0; dy < MarkHeight; ++dy)
            for (int dx = 0; dx < MarkWidth; ++dx) pixels.push_back(video.pixel(x + dx, y + dy));
        return pixels;
    }

    platform::Disk data{FLIPDOM_DATA_DIR};
    platform::ImageBuffer menu{64004};
    platform::Video video;
};

} // namespace

TEST_F(SettingsPicturesTest, PictureCoversTheBoxAndTheMarkIsTenByEleven) {
    EXPECT_EQ(menu.width(), BoxWidth);
    EXPECT_EQ(menu.height(), BoxHeight);
    platform::ImageBuffer mark(404);
    platform::loadPicture(data, "chk.ega", mark);
    EXPECT_EQ(mark.width(), MarkWidth);
    EXPECT_EQ(mark.height(), MarkHeight);

    platform::Video markScreen;
    markScreen.setMode(platform::VideoMode::Ega16Colour);
    markScreen.putImage(0, 0, mark, platform::RasterOp::Replace);
    int differing = 0;
    for (int dy = 0; dy < MarkHeight; ++dy)
        for (int dx = 0; dx < MarkWidth; ++dx)
            differing += markScreen.pixel(dx, dy) != video.pixel(PatchX + dx, PatchY + dy);
    EXPECT_GT(differing, 10) << "the mark shows against the unmarked look";
}

// Nothing of the picture lies under a mark: every mark position shows just what the patch at
// (191,84) shows, one plain colour, so that the unmarked look put there changes nothing.
TEST_F(SettingsPicturesTest, MarkPositionsAreFreeAndLookUnmarked) {
    std::vector<int> patch = markArea(PatchX, PatchY);
    EXPECT_EQ(std::set<int>(patch.begin(), patch.end()).size(), 1u);
    for (int item = 1; item <= SettingsItemCount; ++item) {
        const SettingsItem& entry = settingsItem(item);
        if (entry.hasMark) {
            EXPECT_EQ(markArea(entry.mark.x, entry.mark.y), patch) << "item " << item;
        }
    }
}

// Every item's rectangle holds a label: more than one colour, outside its mark position.
TEST_F(SettingsPicturesTest, EveryHighlightRectangleHoldsALabel) {
    for (int item = 1; item <= SettingsItemCount; ++item) {
        const SettingsItem& entry = settingsItem(item);
        const ItemRect& r = entry.highlight;
        std::set<int> colours;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                bool underMark = entry.hasMark && x >= entry.mark.x &&
                                 x < entry.mark.x + MarkWidth && y >= entry.mark.y &&
                                 y < entry.mark.y + MarkHeight;
                if (!underMark) colours.insert(video.pixel(x, y));
            }
        EXPECT_GE(colours.size(), 2u) << "item " << item;
    }
}
