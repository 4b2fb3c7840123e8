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

// The build supplies the list of names, and the array takes its size from it, so the counts
// checked below follow when a file is added.
constexpr std::array DataFiles{DATA_FILES};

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
    // None of these parent directories exists yet; seeding has to create them as well.
    const fs::path game = dir.path() / "home/.local/share/flipdom";
    platform::seedGameDirectory(data, game);
    for (const char* name : DataFiles) EXPECT_EQ(fileText(game / name), fileText(data / name));
    // Equal contents alone would not reveal an extra file; the count does. The next check does the
    // same for the parent, where a leftover working directory would show.
    EXPECT_EQ(namesIn(game).size(), DataFiles.size());
    EXPECT_EQ(namesIn(game.parent_path()), std::vector<std::string>{"flipdom"});
    struct stat status {};
    ASSERT_EQ(::stat(game.c_str(), &status), 0);
    // The mask keeps just the permission bits: the owner has full access, group and others none.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(SeedGameDirectory, AnExistingDirectoryGetsOnlyWhatItLacks) {
    flipdom::test::TempDir dir;
    const fs::path data = copyOfData(dir);
    const fs::path game = dir.path() / "game";
    fs::create_directory(game);
    dir.write("game/fdm.par", " 9  9 \r\n");                         // the player's own settings
    // A write that followed this link would create the file elsewhere, and its absence is checked
    // after seeding.
    fs::create_symlink(dir.path() / "elsewhere", game / "open.pos"); // dangling, planted
    fs::create_directory(game / "scrn.ega");
    dir.write("game/chk.ega", "mine");

    platform::seedGameDirectory(data, game);

    EXPECT_EQ(fileText(game / "fdm.par"), " 9  9 \r\n");
    // is_symlink looks at the link itself, whereas exists would follow it and report the missing
    // target.
    EXPECT_TRUE(fs::is_symlink(game / "open.pos"));
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
    EXPECT_TRUE(fs::is_directory(game / "scrn.ega"));
    EXPECT_EQ(fileText(game / "chk.ega"), "mine");
    // These names were not there before, so they must now hold the shipped contents.
    for (const char* name : {"flipdom.ega", "flipdom.cga", "fdmlab.ega"})
        EXPECT_EQ(fileText(game / name), fileText(data / name)) << name;
    EXPECT_EQ(namesIn(game).size(), DataFiles.size()); // no temporary file left behind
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

} // namespace
