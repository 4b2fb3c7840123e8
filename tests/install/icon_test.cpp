// The committed icons against their drawing: flipdom-icons, run afresh, paints exactly the
// pixels and writes exactly the SVG that dist/icons/ holds; the data tools answer --help.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/icon.h"
#include "tests/support/files.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

namespace {

using flipdom::test::readPngRgba;
using flipdom::test::RgbaPicture;

TEST(Icons, TheCommittedIconsAreWhatTheToolPaints) {
    const std::filesystem::path committed = ICON_DIR;
    flipdom::test::TempDir fresh;
    const std::string command = std::string(ICON_TOOL) + " " + fresh.path().string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::set<std::string> expected{"flipdom.svg"};
    for (int size : platform::IconSizes) {
        const std::string name = "flipdom-" + std::to_string(size) + ".png";
        expected.insert(name);
        const RgbaPicture made = readPngRgba(fresh.path() / name);
        const RgbaPicture kept = readPngRgba(committed / name);
        EXPECT_EQ(made.width, size) << name;
        EXPECT_EQ(made.height, size) << name;
        EXPECT_EQ(made.bytes, platform::paintIcon(size)) << name;
        EXPECT_TRUE(kept.width == made.width && kept.bytes == made.bytes)
            << "dist/icons/" << name << " has drifted from the drawing: remake it with "
            << "flipdom-icons dist/icons";
    }
    EXPECT_EQ(flipdom::test::fileText(committed / "flipdom.svg"), platform::iconSvg());
    EXPECT_EQ(flipdom::test::fileText(fresh.path() / "flipdom.svg"), platform::iconSvg());

    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(committed))
        present.insert(entry.path().filename().string());
    EXPECT_EQ(present, expected);
}

// Small sizes keep the drawing: the corner is transparent, the middle of a disc is solid.
// The data tools take an option for an option, not for the folder to write into.
TEST(Icons, TheDataToolsAnswerHelpAndWriteNothing) {
    for (const std::string tool : {ICON_TOOL, PICTURE_TOOL}) {
        flipdom::test::TempDir dir;
        for (const auto& [argument, status] :
             {std::pair{"--help", 0}, std::pair{"-h", 0}, std::pair{"--bogus", 2}}) {
            const std::string command =
                "cd " + dir.path().string() + " && " + tool + " " + argument + " >help.txt 2>&1";
            const int result = std::system(command.c_str());
            EXPECT_EQ(WEXITSTATUS(result), status) << command;
            EXPECT_EQ(dir.read("help.txt").rfind("Usage: ", 0), 0u) << command;
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
                << command << ": wrote more than its help";
        }
    }
}

TEST(Icons, EvenTheSmallestKeepsItsShape) {
    const std::vector<uint8_t> icon = platform::paintIcon(16);
    auto pixel = [&](int x, int y) { return &icon[static_cast<std::size_t>(y * 16 + x) * 4]; };
    EXPECT_EQ(pixel(0, 0)[3], 0);
    const uint8_t* whiteDisc = pixel(4, 4);
    const uint8_t* blackDisc = pixel(11, 4);
    EXPECT_EQ(whiteDisc[0] + whiteDisc[1] + whiteDisc[2], 3 * 255);
    EXPECT_EQ(blackDisc[0] + blackDisc[1] + blackDisc[2], 0);
    EXPECT_EQ(whiteDisc[3], 255);
}

} // namespace
