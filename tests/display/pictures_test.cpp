#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/picture.h"
#include "tests/display/pixels.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

using namespace flipdom;
using platform::VideoMode;

namespace {

const platform::Disk Data(FLIPDOM_DATA_DIR);

// A picture of data/ loaded into a buffer of its capacity in the game, as drawn in `mode`.
std::vector<int> picturePixels(const char* name, std::size_t capacity, VideoMode mode, int& width,
                               int& height) {
    platform::ImageBuffer image(capacity);
    platform::loadPicture(Data, name, image);
    width = image.width();
    height = image.height();
    return test::imagePixels(image, mode);
}

} // namespace

TEST(PicturesTest, DataHoldsWhatTheToolDraws) {
    test::TempDir dir;
    std::string command =
        "\"" + std::string(FLIPDOM_PICTURES_TOOL) + "\" \"" + dir.path().string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name :
         {"flipdom.ega", "flipdom.cga", "fdmlab.ega", "scrn.ega", "chk.ega", "fdm.par"}) {
        const std::string made = dir.read(name);
        ASSERT_FALSE(made.empty()) << name;
        EXPECT_EQ(made, test::shippedFile(name)) << name;
    }
}

// A line on every edge of the square makes the 8x8 board a closed grid; the felt inside is
// attribute 10 and no pixel inside the disc outline uses the outline's attribute 3.
TEST(PicturesTest, EgaSquareIsFeltFramedByGridLines) {
    int w = 0, h = 0;
    std::vector<int> pixels = picturePixels("flipdom.ega", 1200, VideoMode::Ega16Colour, w, h);
    ASSERT_EQ(w, 46);
    ASSERT_EQ(h, 35);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int attribute = pixels[y * w + x];
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            double dx = (x - 22) / 18.0, dy = (y - 17) / 14.4;
            if (edge) {
                EXPECT_EQ(attribute, 3) << x << "," << y;
            }
            if (dx * dx + dy * dy <= 1) {
                EXPECT_NE(attribute, 3) << x << "," << y;
            }
        }
    EXPECT_EQ(pixels[17 * w + 22], 10);
}

TEST(PicturesTest, CgaSquareIsFramedInWhite) {
    int w = 0, h = 0;
    std::vector<int> pixels = picturePixels("flipdom.cga", 1200, VideoMode::Cga2Colour, w, h);
    ASSERT_EQ(w, 46);
    ASSERT_EQ(h, 20);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                EXPECT_EQ(pixels[y * w + x], 1) << x << "," << y;
            }
    long white = std::count(pixels.begin(), pixels.end(), 1);
    EXPECT_LT(white, w * h / 2) << "the felt is mostly black, so that Black disc outlines show";
}

// Drawn at (8,21), the label stays inside the title box (8,14)-(111,139).
TEST(PicturesTest, LabelFitsItsBufferAndTheTitleBox) {
    int w = 0, h = 0;
    picturePixels("fdmlab.ega", 8004, VideoMode::Ega16Colour, w, h);
    EXPECT_LE(8 + w - 1, 111);
    EXPECT_LE(21 + h - 1, 139);
}
