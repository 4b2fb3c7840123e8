// Links planted in the game directory under the names the game writes: the old fixed name of
// the settings file's new copy, the settings file itself, a name like that of a new copy left
// behind. The game writes only in its directory and never through a link, so the files the
// links point at stay as they were.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;
namespace fs = std::filesystem;

const std::string Shipped = " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  1 \r\n";
// The settings screen: White chosen, then the start item.
const std::string ChooseWhite = "<Up> <Enter> <Down> <Enter>";
const std::string WithWhite = " 0  1  0  0  1  0  1  0  0  0  0  0  0  0  1 \r\n";
const std::string Outside = "a file outside the game directory\n";

struct PlantedLink {
    const char* name;
    // Plants the link in the game directory, to the file "target" beside it.
    std::function<void(const GameRun&, const fs::path& target)> plant;
    // A name the game takes for a new copy that an earlier run left behind, and removes.
    const char* leftover = nullptr;
};

void PrintTo(const PlantedLink& c, std::ostream* os) {
    *os << c.name;
}

class PlantedLinkTest : public testing::TestWithParam<PlantedLink> {};

} // namespace

TEST_P(PlantedLinkTest, WritesInTheGameDirectoryAndNeverThroughTheLink) {
    GameRun game;
    const fs::path target = game.outsideDir() / "target";
    std::ofstream(target, std::ios::binary) << Outside;
    GetParam().plant(game, target);
    const std::string outside = flipdom::test::fileText(target);
    std::vector<std::string> kept = flipdom::test::namesIn(game.gameDir());
    if (GetParam().leftover) std::erase(kept, GetParam().leftover);

    const flipdom::test::GameRunResult r = game.run(ChooseWhite);

    flipdom::test::expectOutcome(r, flipdom::test::Outcome::EgaGame);
    EXPECT_EQ(flipdom::test::fileText(target), outside);
    EXPECT_EQ(game.read("fdm.par"), WithWhite);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.gameDir() / "fdm.par")));
    EXPECT_EQ(flipdom::test::namesIn(game.gameDir()), kept) << "no file added or left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinkTest,
    testing::Values(PlantedLink{"SymbolicLinkAtTheOldNameOfTheNewCopy",
                                [](const GameRun& g, const fs::path& target) {
                                    fs::create_symlink(target, g.gameDir() / "fdm.par.new");
                                }},
                    PlantedLink{"HardLinkAtTheOldNameOfTheNewCopy",
                                [](const GameRun& g, const fs::path& target) {
                                    fs::create_hard_link(target, g.gameDir() / "fdm.par.new");
                                }},
                    PlantedLink{"SettingsFileASymbolicLink",
                                [](const GameRun& g, const fs::path& target) {
                                    std::ofstream(target, std::ios::binary) << Shipped;
                                    fs::remove(g.gameDir() / "fdm.par");
                                    fs::create_symlink(target, g.gameDir() / "fdm.par");
                                }},
                    PlantedLink{"SettingsFileAHardLink",
                                [](const GameRun& g, const fs::path& target) {
                                    std::ofstream(target, std::ios::binary) << Shipped;
                                    fs::remove(g.gameDir() / "fdm.par");
                                    fs::create_hard_link(target, g.gameDir() / "fdm.par");
                                }},
                    PlantedLink{"FifoAtTheOldNameOfTheNewCopy",
                                [](const GameRun& g, const fs::path&) {
                                    ASSERT_EQ(::mkfifo((g.gameDir() / "fdm.par.new").c_str(), 0644),
                                              0);
                                }},
                    PlantedLink{"SymbolicLinkNamedLikeALeftNewCopy",
                                [](const GameRun& g, const fs::path& target) {
                                    fs::create_symlink(target,
                                                       g.gameDir() / ".fdm.par.0badc0de.tmp");
                                },
                                ".fdm.par.0badc0de.tmp"}));
