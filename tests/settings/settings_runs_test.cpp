// Whole runs of the game around its settings screen: the EGA path with the shipped files, the
// choices remembered from one run to the next, and the CGA path when a file is unusable.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_run.h"

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;

namespace {

constexpr int ScriptRanOut = 3;

const std::string SettingsWelcome =
    "        W E L C O M E   T O   T H E   W O R L D   O F   O T H E L L O !";
const std::string TypedWelcome = "            WELCOME TO THE WORLD OF OTHELLO!";
const std::string ShippedSettings = " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  1 \r\n";

// The human's count in the side panel, "White: n" or "Black: n", at the end of its row (the
// title box at the row's start holds multi-byte characters, so no fixed offset).
std::string humanCount(const GameRunResult& r) {
    if (r.rows.size() < 4) return "";
    const std::string& row = r.rows[3];
    std::size_t gap = row.rfind("  ");
    return gap == std::string::npos ? "" : row.substr(gap + 2);
}

struct Damage {
    const char* name;
    const char* file;
    std::string bytes; // what the file holds instead; "missing" removes it
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedFileTest : public testing::TestWithParam<Damage> {};

} // namespace

TEST(SettingsRunsTest, CleanDirectoryShowsTheScreenAndRemembersAChange) {
    GameRun game;
    GameRunResult shown = game.run("");
    EXPECT_EQ(shown.status, ScriptRanOut) << shown.errors;
    ASSERT_FALSE(shown.rows.empty());
    EXPECT_EQ(shown.rows[0], SettingsWelcome);

    GameRunResult asShipped = game.run("<Enter>");
    EXPECT_EQ(asShipped.status, ScriptRanOut) << asShipped.errors;
    EXPECT_EQ(humanCount(asShipped), "Black: 2");
    EXPECT_EQ(game.read("fdm.par"), ShippedSettings);

    // Up to White, choose it, down to the start item and start: the computer plays Black.
    GameRunResult asWhite = game.run("<Up> <Enter> <Down> <Enter>");
    EXPECT_EQ(asWhite.status, ScriptRanOut) << asWhite.errors;
    EXPECT_EQ(humanCount(asWhite), "White: 1");
    EXPECT_EQ(game.read("fdm.par"), " 0  1  0  0  1  0  1  0  0  0  0  0  0  0  1 \r\n");

    GameRunResult remembered = game.run("<Enter>");
    EXPECT_EQ(remembered.status, ScriptRanOut) << remembered.errors;
    EXPECT_EQ(humanCount(remembered), "White: 1");
}

// A Master level without a depth (none of items 9 to 13 marked, no game before to lend one)
// plays at depth 2. Without a book the computer, playing Black, opens with a search whose
// thoughts box is two moves deep, its bottom edge on row 17.
TEST(SettingsRunsTest, MasterWithoutADepthPlaysAtDepthTwo) {
    GameRun game;
    game.write("fdm.par", " 0  0  1  0  1  0  1  0  0  0  0  0  0  1  0 \r\n");
    game.write("open.pos", "");
    GameRunResult r = game.run("<Enter>");
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    EXPECT_EQ(humanCount(r), "White: 1");
    ASSERT_GT(r.rows.size(), 17u);
    std::string bottomEdge = "  ";
    for (int i = 0; i < 11; ++i) bottomEdge += "\u2580";
    EXPECT_EQ(r.rows[16], bottomEdge);
    EXPECT_EQ(r.rows[17], "");
}

// The screen's files are read only on the EGA path: when one cannot be used, the game runs its
// typed questionnaire instead and leaves a damaged "fdm.par" as it was.
TEST_P(DamagedFileTest, SendsTheGameToTheCgaPath) {
    const Damage& damage = GetParam();
    GameRun game;
    if (damage.bytes == "missing")
        std::filesystem::remove(game.gameDir() / damage.file);
    else
        game.write(damage.file, damage.bytes);
    GameRunResult r = game.run("");
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    ASSERT_GT(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[1], TypedWelcome);
    if (damage.bytes != "missing") {
        EXPECT_EQ(game.read(damage.file), damage.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    testing::Values(
        Damage{"SettingsMissing", "fdm.par", "missing"},
        Damage{"SettingsEndTooEarly", "fdm.par", " 0  1  0  0  1  1  0  0  0  0  0  0  0  0 \r\n"},
        Damage{"SettingsWithLetters", "fdm.par",
               " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  a \r\n"},
        Damage{"SettingsBeyondSixteenBits", "fdm.par",
               " 0  1  0  0  1  1  0  40000  0  0  0  0  0  0  1 \r\n"},
        Damage{"PictureMissing", "scrn.ega", "missing"},
        Damage{"PictureWithoutMarker", "scrn.ega",
               std::string("\x00\x00\x00\x00\x00\x04\x00"
                           "\x01\x00\x01\x00",
                           11)},
        Damage{"MarkMissing", "chk.ega", "missing"},
        Damage{"MarkShorterThanAnnounced", "chk.ega", std::string("\xFD\0\0\0\0\x63\0\x0A\0", 9)}));
