#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/picture.h"
#include "tests/display/pixels.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

using namespace flipdom;
using platform::VideoMode;

namespace {

const platform::Disk Data(FLIPDOM_DATA_DIR);

// A picture of data/ as drawn in a mode: its size and its attributes, row by row.
struct DrawnPicture {
    int width;
    int height;
    std::vector<int> pixels;

    int at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// A picture of data/ loaded into a buffer of its capacity in the game, as drawn in `mode`.
DrawnPicture drawnPicture(const char* name, std::size_t capacity, VideoMode mode) {
    platform::ImageBuffer image(capacity);
    platform::loadPicture(Data, name, image);
    return {image.width(), image.height(), test::imagePixels(image, mode)};
}

// Every pixel on the picture's four edges has `attribute`: a square framed by grid lines.
void expectFramedIn(const DrawnPicture& picture, int attribute) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) {
                EXPECT_EQ(picture.at(x, y), attribute) << x << "," << y;
            }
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
    const DrawnPicture square = drawnPicture("flipdom.ega", 1200, VideoMode::Ega16Colour);
    ASSERT_EQ(square.width, 46);
    ASSERT_EQ(square.height, 35);
    expectFramedIn(square, 3);
    for (int y = 0; y < square.height; ++y)
        for (int x = 0; x < square.width; ++x) {
            const double dx = (x - 22) / 18.0, dy = (y - 17) / 14.4;
            if (dx * dx + dy * dy <= 1) {
                EXPECT_NE(square.at(x, y), 3) << x << "," << y;
            }
        }
    EXPECT_EQ(square.at(22, 17), 10);
}

TEST(PicturesTest, CgaSquareIsFramedInWhite) {
    const DrawnPicture square = drawnPicture("flipdom.cga", 1200, VideoMode::Cga2Colour);
    ASSERT_EQ(square.width, 46);
    ASSERT_EQ(square.height, 20);
    expectFramedIn(square, 1);
    const long white = std::count(square.pixels.begin(), square.pixels.end(), 1);
    EXPECT_LT(white, square.width * square.height / 2)
        << "the felt is mostly black, so that Black disc outlines show";
}

// Drawn at (8,21), the label stays inside the title box (8,14)-(111,139).
TEST(PicturesTest, LabelFitsItsBufferAndTheTitleBox) {
    const DrawnPicture label = drawnPicture("fdmlab.ega", 8004, VideoMode::Ega16Colour);
    EXPECT_LE(8 + label.width - 1, 111);
    EXPECT_LE(21 + label.height - 1, 139);
}
