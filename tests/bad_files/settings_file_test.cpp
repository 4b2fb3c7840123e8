// "fdm.par" edited by hand or in a game directory that cannot be written. A missing file, one
// that ends early, letters and numbers beyond 16 bits are met in tests/settings; here: numbers
// that are no marks, a file without any mark, and a directory where the new file cannot be
// written, which fails like any run-time failure and sends the game to the CGA path.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;
using flipdom::test::ScriptRanOut;

struct ValuesCase {
    const char* name;
    std::string file;
    std::string written; // the file after the screen closes
};

void PrintTo(const ValuesCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsValuesTest : public testing::TestWithParam<ValuesCase> {};

} // namespace

// The values are not checked: the screen opens, Enter starts a game with what the marks give,
// and the values go back into the file unchanged, in the written form.
TEST_P(SettingsValuesTest, AreCarriedThroughUnchecked) {
    const ValuesCase& c = GetParam();
    GameRun game;
    game.write("fdm.par", c.file);
    const GameRunResult r = game.run("<Enter>");
    EXPECT_EQ(r.status, ScriptRanOut) << testing::PrintToString(r.messages);
    EXPECT_EQ(game.read("fdm.par"), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValuesTest,
    testing::Values(ValuesCase{"NumbersThatAreNoMarks", "7,-1,2,0,5,1,1,9,0,0,3,0,0,0,-32768",
                               " 7 -1  2  0  5  1  1  9  0  0  3  0  0  0 -32768 \r\n"},
                    ValuesCase{"NoMarkAtAll", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                               " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n"},
                    ValuesCase{"MasterWithoutADepth",
                               " 0  0  1  0  1  0  1  0  0  0  0  0  0  0  0 ",
                               " 0  0  1  0  1  0  1  0  0  0  0  0  0  0  0 \r\n"},
                    ValuesCase{"EveryMarkSet", "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
                               " 1  1  1  1  1  1  1  1  1  1  1  1  1  1  1 \r\n"}));

// The settings screen writes a new file beside the old one, then gives it the old one's name.
// Where the directory does not allow that the write fails, the player is told in one line why,
// the game goes to the CGA path, the old file stays whole and nothing is left behind: in a
// read-only directory, where no file can be created, and in a shared one whose files are another
// user's, where the new file is written but cannot take the old one's place.
TEST(SettingsFileTest, DirectoryThatRefusesTheNewFileSendsTheGameToTheCgaPath) {
    const std::pair<const char*, void (GameRun::*)()> locks[] = {
        {"read-only", &GameRun::makeReadOnly},
        {"shared, with another user's files", &GameRun::makeSharedWithOthersFiles},
    };
    for (const auto& [name, lock] : locks) {
        SCOPED_TRACE(name);
        GameRun game;
        if (lock == &GameRun::makeSharedWithOthersFiles && geteuid() != 0)
            GTEST_SKIP() << "the shared directory needs root, to run the game as another user";
        const std::string before = game.read("fdm.par");
        const std::vector<std::string> files = flipdom::test::namesIn(game.gameDir());
        (game.*lock)();
        const GameRunResult r = game.run("<Enter>");
        flipdom::test::expectOutcome(r, flipdom::test::Outcome::CgaPath);
        ASSERT_FALSE(r.messages.empty());
        EXPECT_EQ(r.messages[0].rfind(
                      "flipdom: fdm.par not saved in " + game.gameDir().string() + ": ", 0),
                  0u)
            << "the player is told, with the file and the reason: " << r.messages[0];
        EXPECT_EQ(game.read("fdm.par"), before);
        EXPECT_EQ(flipdom::test::namesIn(game.gameDir()), files);
    }
}
