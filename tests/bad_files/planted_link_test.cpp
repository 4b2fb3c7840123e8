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

using bad_files::HeadlessRun;
namespace fs = std::filesystem;

const std::string Shipped = " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  1 \r\n";
// The settings screen: White chosen, then the start item.
const std::string ChooseWhite = "<Up> <Enter> <Down> <Enter>";
const std::string WithWhite = " 0  1  0  0  1  0  1  0  0  0  0  0  0  0  1 \r\n";
const std::string Outside = "a file outside the game directory\n";

struct PlantedLink {
    const char* name;
    // Plants the link in the game directory, to the file "target" beside it.
    std::function<void(const HeadlessRun&, const fs::path& target)> plant;
    // A name the game takes for a new copy that an earlier run left behind, and removes.
    const char* leftover = nullptr;
};

void PrintTo(const PlantedLink& c, std::ostream* os) {
    *os << c.name;
}

class PlantedLinkTest : public testing::TestWithParam<PlantedLink> {};

} // namespace

TEST_P(PlantedLinkTest, WritesInTheGameDirectoryAndNeverThroughTheLink) {
    HeadlessRun game;
    const fs::path target = game.outsideDir() / "target";
    std::ofstream(target, std::ios::binary) << Outside;
    GetParam().plant(game, target);
    const std::string outside = bad_files::fileBytes(target);
    std::vector<std::string> kept = bad_files::namesIn(game.gameDir());
    if (GetParam().leftover) std::erase(kept, GetParam().leftover);

    const bad_files::RunResult r = game.run(ChooseWhite);

    bad_files::expectOutcome(r, bad_files::Outcome::EgaGame);
    EXPECT_EQ(bad_files::fileBytes(target), outside);
    EXPECT_EQ(game.read("fdm.par"), WithWhite);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game.gameDir() / "fdm.par")));
    EXPECT_EQ(bad_files::namesIn(game.gameDir()), kept) << "no file added or left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinkTest,
    testing::Values(PlantedLink{"SymbolicLinkAtTheOldNameOfTheNewCopy",
                                [](const HeadlessRun& g, const fs::path& t) {
                                    fs::create_symlink(t, g.gameDir() / "fdm.par.new");
                                }},
                    PlantedLink{"HardLinkAtTheOldNameOfTheNewCopy",
                                [](const HeadlessRun& g, const fs::path& t) {
                                    fs::create_hard_link(t, g.gameDir() / "fdm.par.new");
                                }},
                    PlantedLink{"SettingsFileASymbolicLink",
                                [](const HeadlessRun& g, const fs::path& t) {
                                    std::ofstream(t, std::ios::binary) << Shipped;
                                    fs::remove(g.gameDir() / "fdm.par");
                                    fs::create_symlink(t, g.gameDir() / "fdm.par");
                                }},
                    PlantedLink{"SettingsFileAHardLink",
                                [](const HeadlessRun& g, const fs::path& t) {
                                    std::ofstream(t, std::ios::binary) << Shipped;
                                    fs::remove(g.gameDir() / "fdm.par");
                                    fs::create_hard_link(t, g.gameDir() / "fdm.par");
                                }},
                    PlantedLink{"FifoAtTheOldNameOfTheNewCopy",
                                [](const HeadlessRun& g, const fs::path&) {
                                    ASSERT_EQ(::mkfifo((g.gameDir() / "fdm.par.new").c_str(), 0644),
                                              0);
                                }},
                    PlantedLink{"SymbolicLinkNamedLikeALeftNewCopy",
                                [](const HeadlessRun& g, const fs::path& t) {
                                    fs::create_symlink(t, g.gameDir() / ".fdm.par.0badc0de.tmp");
                                },
                                ".fdm.par.0badc0de.tmp"}));
