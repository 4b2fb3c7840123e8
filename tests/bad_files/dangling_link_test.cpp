// Links to nothing in place of the game's files. Reading one is reading a missing file; but
// where the game creates a missing file (the empty book), it creates it in its own directory
// or not at all: nothing ever appears where the link points.

#include <gtest/gtest.h>

#include <filesystem>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;
using flipdom::test::Outcome;
namespace fs = std::filesystem;

struct DanglingLink {
    const char* name;
    std::string file;
    Outcome outcome;
    const char* reason = "";
};

void PrintTo(const DanglingLink& c, std::ostream* os) {
    *os << c.name;
}

class DanglingLinkTest : public testing::TestWithParam<DanglingLink> {};

} // namespace

TEST_P(DanglingLinkTest, CreatesNothingWhereTheLinkPoints) {
    const DanglingLink& c = GetParam();
    GameRun game;
    const fs::path nowhere = game.outsideDir() / "nothing-here";
    fs::remove(game.gameDir() / c.file);
    fs::create_symlink(nowhere, game.gameDir() / c.file);
    const flipdom::test::GameRunResult r = game.run("<Enter>");
    flipdom::test::expectOutcome(r, c.outcome, c.file, c.reason);
    EXPECT_TRUE(flipdom::test::namesIn(game.outsideDir()).empty());
    EXPECT_TRUE(fs::is_symlink(game.gameDir() / c.file)) << "the link is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLinkTest,
    testing::Values(DanglingLink{"Book", "open.pos", Outcome::OneLine,
                                 "a link to a file that does not exist; the game creates its "
                                 "files only in its own directory, never through a link"},
                    DanglingLink{"Settings", "fdm.par", Outcome::CgaPath},
                    DanglingLink{"SettingsPicture", "scrn.ega", Outcome::CgaPath},
                    DanglingLink{"Square", "flipdom.ega", Outcome::CgaPath}));
