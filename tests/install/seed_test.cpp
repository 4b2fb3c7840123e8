// The player's game directory made and seeded from the data directory: whole or not at all,
// and never overwriting or following what the player (or anyone) left under the game's names.

#include "platform/seed_game_directory.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>

#include "platform/failure.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using flipdom::test::fileText;
using flipdom::test::namesIn;
using flipdom::test::shippedFile;

constexpr std::array DataFiles{DATA_FILES};
constexpr std::array PlayerFiles{PLAYER_FILES};

// A copy of the shipped run-time files, to damage.
fs::path copyOfData(const flipdom::test::TempDir& dir) {
    // Each test damages or reads its own copy inside its temporary directory, so the shipped files
    // stay as they are.
    fs::path data = dir.path() / "data";
    fs::create_directory(data);
    for (const char* name : DataFiles) fs::copy_file(fs::path(DATA_DIR) / name, data / name);
    return data;
}

TEST(SeedGameDirectory, AFreshDirectoryAppearsWholeWithItsParents) {
    flipdom::test::TempDir dir;
    const fs::path data = copyOfData(dir);
    const fs::path game = dir.path() / "home/.local/share/flipdom";
    // What a first run killed before its rename left beside it, and a folder of another program.
    fs::create_directories(game.parent_path() / ".flipdom.Ab3xYz/fdm.par");
    fs::create_directories(game.parent_path() / ".flipdom.other");
    platform::seedGameDirectory(data, game);
    // Only the player's own files: the pictures are read from the data directory.
    for (const char* name : PlayerFiles) EXPECT_EQ(fileText(game / name), fileText(data / name));
    EXPECT_EQ(namesIn(game).size(), PlayerFiles.size());
    EXPECT_EQ(namesIn(game.parent_path()), (std::vector<std::string>{".flipdom.other", "flipdom"}));
    struct stat status {};
    ASSERT_EQ(::stat(game.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(SeedGameDirectory, AnExistingDirectoryGetsOnlyWhatItLacks) {
    flipdom::test::TempDir dir;
    const fs::path data = copyOfData(dir);
    const fs::path game = dir.path() / "game";
    fs::create_directory(game);
    dir.write("game/fdm.par", " 9  9 \r\n");                         // the player's own settings
    fs::create_symlink(dir.path() / "elsewhere", game / "open.pos"); // dangling, planted
    dir.write("game/games.ggf", "(;GM[Othello];)\n");
    // Copies of the pictures an earlier version seeded: one as shipped, one older or the
    // player's own, one a link to the shipped one, and a folder under a picture's name.
    fs::copy_file(data / "flipdom.ega", game / "flipdom.ega");
    dir.write("game/chk.ega", "mine");
    fs::create_symlink(data / "fdmlab.ega", game / "fdmlab.ega");
    fs::create_directory(game / "scrn.ega");

    platform::seedGameDirectory(data, game);

    EXPECT_EQ(fileText(game / "fdm.par"), " 9  9 \r\n");
    EXPECT_TRUE(fs::is_symlink(game / "open.pos"));
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
    EXPECT_EQ(fileText(game / "games.ggf"), "(;GM[Othello];)\n");
    EXPECT_EQ(fileText(game / "chk.ega"), "mine");
    EXPECT_TRUE(fs::is_symlink(game / "fdmlab.ega"));
    EXPECT_TRUE(fs::is_directory(game / "scrn.ega"));
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"chk.ega", "fdm.par", "fdmlab.ega",
                                                       "games.ggf", "open.pos", "scrn.ega"}));
    EXPECT_EQ(fileText(data / "fdmlab.ega"), shippedFile("fdmlab.ega"));
}

// Every case damages a fresh copy in one way and expects a PlatformFailure whose text contains the
// message, with nothing created at the target.
TEST(SeedGameDirectory, AMissingOrBadDataDirectoryMakesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& data) { fs::remove_all(data); }, "read data directory"},
        {"a file short", [](const fs::path& data) { fs::remove(data / "scrn.ega"); },
         "scrn.ega: No such file or directory"},
        {"a FIFO",
         [](const fs::path& data) {
             // An ordinary open of a FIFO for reading waits for a writer, so a seeding that did
             // not check the file type could hang here.
             fs::remove(data / "fdm.par");
             ::mkfifo((data / "fdm.par").c_str(), 0644);
         },
         "fdm.par: not a regular file"},
        {"a directory",
         [](const fs::path& data) {
             fs::remove(data / "open.pos");
             fs::create_directory(data / "open.pos");
         },
         "open.pos: not a regular file"}};
    for (const Case& c : cases) {
        flipdom::test::TempDir dir;
        const fs::path data = copyOfData(dir);
        c.damage(data);
        const fs::path game = dir.path() / "share/flipdom";
        try {
            platform::seedGameDirectory(data, game);
            // Reached only when nothing was thrown. It records the failure and goes on, so the
            // remaining cases still run.
            ADD_FAILURE() << c.what << ": seeded";
        } catch (const platform::PlatformFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                << c.what << ": " << failure.what();
        }
        // Looks at the parent, not just the game directory: even share must not have been made.
        EXPECT_FALSE(fs::exists(dir.path() / "share")) << c.what;
    }
}

TEST(SeedGameDirectory, RefusesTheDataDirectoryUnderAnyName) {
    flipdom::test::TempDir dir;
    const fs::path data = copyOfData(dir);
    fs::create_directory_symlink(data, dir.path() / "link");
    for (const fs::path& game : {data, dir.path() / "link", dir.path() / "data/../data/"}) {
        EXPECT_THROW(platform::seedGameDirectory(data, game), platform::PlatformFailure) << game;
        EXPECT_EQ(namesIn(data).size(), DataFiles.size()) << game;
    }
}

} // namespace
