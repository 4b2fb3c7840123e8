// games.ggf as a player may find it: damaged, written by another program, not a file at all,
// or in a game directory that cannot be written. The game plays on whatever it is; the record
// goes after what the file holds, or it is not kept and the exit says so in one line.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "records/ggf_reader.h"
#include "records/replay.h"
#include "tests/support/game_run.h"

namespace {

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;

constexpr int Ended = 0;

// Novice, Black, a set-up start where Black moves, White passes and Black moves again, which
// ends the game; then N and a key for each exit page: a run that ends normally.
const std::string SetUpGameToTheExit = "y <Enter> y <Enter> n <Enter> y <Enter>\n"
                                       "<Space> <Right> <Space> <Down> <Space> <Left> <Space>\n"
                                       "<Up> <Up> <Up> <Up> <Left> <Left> <Left> b <Right> W\n"
                                       "<Left> <Up> <Left> 0 <Left> <char:17> <Enter>\n"
                                       "<Left> <Enter> <Up> <Up> <Up> <Left> <Enter>\n"
                                       "<wait:\"GAME    OVER\"> n x x\n";

std::string movesOf(const flipdom::records::GameRecord& game) {
    std::string moves;
    for (const auto& move : game.moves) moves += flipdom::records::moveText(move.square);
    return moves;
}

TEST(GamesFile, ADamagedFileKeepsEveryByteAndGetsTheRecordAfterThem) {
    GameRun game;
    const std::string before = "(;GM[Othello]PC[Elsewhere]PB[a]PW[b]B[f5];)\n(;GM[Othello]PB[Hu";
    game.write("games.ggf", before);
    const GameRunResult r = game.run(SetUpGameToTheExit, "--adapter cga");
    EXPECT_EQ(r.status, Ended) << testing::PrintToString(r.messages);
    EXPECT_TRUE(r.messages.empty()) << testing::PrintToString(r.messages);
    const std::string after = game.read("games.ggf");
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size(), 3), "\n(;");
    EXPECT_TRUE(after.ends_with(";)\n"));
    const auto records = flipdom::records::readGgf(after);
    ASSERT_EQ(records.size(), 3u);
    ASSERT_TRUE(records[0].game);
    EXPECT_EQ(records[0].game->place, "Elsewhere");
    EXPECT_FALSE(records[1].game);
    ASSERT_TRUE(records[2].game) << records[2].problem;
    EXPECT_EQ(movesOf(*records[2].game), "f8PAc1");
}

TEST(GamesFile, AReadOnlyDirectoryLetsTheGamePlayOnAndTheExitSaysSo) {
    GameRun game;
    game.makeReadOnly();
    const GameRunResult r = game.run(SetUpGameToTheExit, "--adapter cga");
    EXPECT_EQ(r.status, Ended) << testing::PrintToString(r.messages);
    ASSERT_EQ(r.messages.size(), 1u) << testing::PrintToString(r.messages);
    EXPECT_EQ(r.messages[0], "flipdom: games.ggf: the game was not recorded: Permission denied");
    EXPECT_FALSE(std::filesystem::exists(game.gameDir() / "games.ggf"));
}

// Neither followed nor waited on: a link (whose file stays as it was), a FIFO, a directory.
TEST(GamesFile, WhatIsNoFileIsLeftAloneAndTheExitSaysSo) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& records, const std::filesystem::path& aside);
        const char* reason;
    };
    const Case cases[] = {
        {"a symbolic link",
         [](const auto& records, const auto& aside) {
             std::ofstream(aside) << "theirs\n";
             std::filesystem::create_symlink(aside, records);
         },
         "it is a symbolic link"},
        {"a FIFO", [](const auto& records, const auto&) { ::mkfifo(records.c_str(), 0644); },
         "it is not a regular file"},
        {"a directory",
         [](const auto& records, const auto&) { std::filesystem::create_directory(records); },
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun game;
        const std::filesystem::path aside = game.gameDir().parent_path() / "aside.txt";
        c.make(game.gameDir() / "games.ggf", aside);
        const GameRunResult r = game.run(SetUpGameToTheExit, "--adapter cga");
        EXPECT_EQ(r.status, Ended) << testing::PrintToString(r.messages);
        ASSERT_EQ(r.messages.size(), 1u) << testing::PrintToString(r.messages);
        EXPECT_EQ(r.messages[0],
                  std::string("flipdom: games.ggf: the game was not recorded: ") + c.reason);
        if (std::filesystem::exists(aside)) {
            std::ifstream in(aside);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs\n");
        }
    }
}

} // namespace
