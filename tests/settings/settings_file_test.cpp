#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/failure.h"
#include "settings/settings_file.h"
#include "tests/support/temp_dir.h"

using namespace flipdom;

namespace {

void writeText(const std::filesystem::path& dir, const std::string& text) {
    std::ofstream(dir / "fdm.par", std::ios::binary) << text;
}

// Items 1, 4, 6 and 8 marked: for each value a blank, the digit and a blank.
constexpr SettingsValues Example{1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
const std::string ExampleLine = " 1  0  0  1  0  1  0  1  0  0  0  0  0  0  0 \r\n";

} // namespace

TEST(SettingsFileTest, WritesOneLineOfSignDigitsAndBlankEndedByCrLf) {
    test::TempDir dir;
    platform::Disk disk(dir.path());
    writeSettingsFile(disk, Example);
    EXPECT_EQ(dir.read("fdm.par"), ExampleLine);
    EXPECT_EQ(ExampleLine.size(), 45u + 2u);

    SettingsValues wide = Example;
    wide[7] = -32768; // the start item's value is carried whatever it is
    wide[14] = 250;
    writeSettingsFile(disk, wide);
    EXPECT_EQ(dir.read("fdm.par"), " 1  0  0  1  0  1  0 -32768  0  0  0  0  0  0  250 \r\n");
}

// What the program writes it reads back, the extreme values of the start item included, and a
// second write replaces the first.
TEST(SettingsFileTest, ReadsBackWhatItWrote) {
    test::TempDir dir;
    platform::Disk disk(dir.path());
    for (int16_t start : {int16_t{-32768}, int16_t{0}, int16_t{32767}}) {
        SettingsValues values{0, 0, 1, 1, 0, 0, 1, start, 0, 0, 0, 1, 0, 1, 0};
        writeSettingsFile(disk, values);
        EXPECT_EQ(readSettingsFile(disk), values) << start;
    }
}

TEST(SettingsFileTest, ReadsCommasBlanksAndLineEndsAlike) {
    const std::vector<std::string> forms{
        ExampleLine,
        "1,0,0,1,0,1,0,1,0,0,0,0,0,0,0",
        "1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
        "1,0,0,1,0\n1,0,1,0,0\n\n   0 0 0 0 0\n",
        "  1 0 0 1 0 1 0 1 0 0 0 0 0 0 0 and more after the fifteenth",
    };
    for (const std::string& form : forms) {
        test::TempDir dir;
        writeText(dir.path(), form);
        EXPECT_EQ(readSettingsFile(platform::Disk(dir.path())), Example) << form;
    }
}

// Each of these fails the opening of the settings screen, which sends the game to the CGA path.
TEST(SettingsFileTest, MissingShortOrNonIntegerFilesFail) {
    const std::vector<std::string> bad{
        "",
        " 1  0  0  1  0  1  0  1  0  0  0  0  0  0 \r\n", // 14 numbers
        " 1  0  0  1  0  1  0  1  0  0  0  0  0  0  x \r\n",
        " 1  0  0  1  0  1  0  1  0  0  0  0  0  0  1.5 \r\n",
        " 1  0  0  1  0  1  0  32768  0  0  0  0  0  0  0 \r\n",
        " 1  0  0  1  0  1  0 -32769  0  0  0  0  0  0  0 \r\n",
        " 1  0  0  1  0  1  0  99999999999999999999  0  0  0  0  0  0  0 \r\n",
    };
    for (const std::string& text : bad) {
        test::TempDir dir;
        writeText(dir.path(), text);
        EXPECT_THROW(readSettingsFile(platform::Disk(dir.path())), platform::PlatformFailure)
            << text;
    }
    test::TempDir none;
    EXPECT_THROW(readSettingsFile(platform::Disk(none.path())), platform::PlatformFailure);
}

// The new file is written beside the old one and renamed over it, never truncated in place: a
// second name of the old file still holds the old line, and nothing else is left behind.
TEST(SettingsFileTest, ReplacesTheFileAtomically) {
    test::TempDir dir;
    platform::Disk disk(dir.path());
    writeText(dir.path(), ExampleLine);
    std::filesystem::create_hard_link(dir.path() / "fdm.par", dir.path() / "old.par");
    SettingsValues other{};
    other[1] = 1;
    writeSettingsFile(disk, other);
    EXPECT_EQ(readSettingsFile(disk), other);
    EXPECT_EQ(dir.read("old.par"), ExampleLine);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"fdm.par", "old.par"}));
}
