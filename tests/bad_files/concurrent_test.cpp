// Two games on one game directory, each saving other choices from its settings screen, one of
// them killed at a moment of chance, while a third program keeps reading the settings file.
// The reader only ever sees a whole settings file, the old one or one of the two new ones; the
// file survives every kill whole; the game that lives on never falls to the CGA path. A game
// that finds another one holding the directory's lock far longer than a write takes saves
// nothing, says so, and plays on.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "outcomes.h"

extern char** environ;

namespace {

using flipdom::test::GameRun;
namespace fs = std::filesystem;

const std::string Shipped = " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  1 \r\n";
// Novice and White, then the start item.
const std::string NoviceWhiteKeys =
    "<Left> <Left> <Up> <Enter> <Right> <Right> <Down> <Enter> <Down> <Enter>";
const std::string NoviceWhite = " 1  0  0  0  1  0  1  0  0  0  0  0  0  0  0 \r\n";
// Intermediate and Black, then the start item.
const std::string IntermediateBlackKeys =
    "<Left> <Left> <Enter> <Right> <Up> <Right> <Enter> <Down> <Down> <Enter>";
const std::string IntermediateBlack = " 0  1  0  0  1  1  0  0  0  0  0  0  0  0  0 \r\n";

// One flipdom started by the test, so that the test can kill it.
class Instance {
  public:
    Instance(const GameRun& game, const std::string& name, const std::string& keys)
        : screen_(game.workDir() / (name + ".screen")) {
        const fs::path script = game.workDir() / (name + ".keys");
        std::ofstream(script) << keys;
        fs::remove(screen_);
        const std::vector<std::string> words = {
            FLIPDOM_BINARY,          "--headless",    "--keys",        script.string(), "--dir",
            game.gameDir().string(), "--screen-text", screen_.string()};
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    void kill() const { ::kill(pid_, SIGKILL); }

    // The exit status, or -1 for a program ended by a signal.
    int wait() const {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Row 23 of the screen it left: the game's prompt, or the questions' row on the CGA path.
    std::string promptRow() const {
        std::ifstream in(screen_);
        std::string row;
        for (int i = 0; i < 23 && std::getline(in, row);) ++i;
        return row;
    }

  private:
    fs::path screen_;
    pid_t pid_ = -1;
};

// Reads the settings file over and over until told to stop, counting the reads that were not
// one of the whole files the games write.
class Reader {
  public:
    explicit Reader(fs::path file)
        : thread_([this, file = std::move(file)] {
              const std::set<std::string> whole = {Shipped, NoviceWhite, IntermediateBlack};
              while (!stop_) {
                  const std::string read = flipdom::test::fileText(file);
                  ++reads_;
                  if (!whole.count(read)) ++partial_;
              }
          }) {}

    // The number of reads, and of reads that saw no whole file.
    std::pair<int, int> stop() {
        stop_ = true;
        thread_.join();
        return {reads_, partial_};
    }

  private:
    std::atomic<bool> stop_ = false;
    std::atomic<int> reads_ = 0, partial_ = 0;
    std::thread thread_;
};

} // namespace

TEST(TwoGamesTest, EveryReaderSeesAWholeFileAndEveryKillLeavesOne) {
    GameRun game;
    Reader reader(game.gameDir() / "fdm.par");
    std::mt19937 chance(12);
    constexpr int Rounds = 20;
    for (int round = 0; round < Rounds; ++round) {
        const Instance white(game, "white", NoviceWhiteKeys);
        const Instance black(game, "black", IntermediateBlackKeys);
        const Instance& killed = round % 2 ? white : black;
        const Instance& kept = round % 2 ? black : white;
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 60000));
        killed.kill();
        killed.wait();
        EXPECT_EQ(kept.wait(), flipdom::test::ScriptRanOut);
        EXPECT_EQ(kept.promptRow().rfind("     Your move, ", 0), 0u)
            << "round " << round << ": " << kept.promptRow();
        const std::string after = game.read("fdm.par");
        EXPECT_TRUE(after == Shipped || after == NoviceWhite || after == IntermediateBlack)
            << "round " << round << ": " << after;
    }
    const auto [reads, partial] = reader.stop();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    // A game killed before its rename leaves its new copy; the next save removes it.
    EXPECT_EQ(Instance(game, "last", NoviceWhiteKeys).wait(), flipdom::test::ScriptRanOut);
    EXPECT_EQ(game.read("fdm.par"), NoviceWhite);
    for (const std::string& name : flipdom::test::namesIn(game.gameDir()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";
}

TEST(TwoGamesTest, AGameThatCannotGetTheLockSavesNothingAndPlaysOn) {
    GameRun game;
    const int directory = ::open(game.gameDir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(directory, LOCK_EX), 0);
    const flipdom::test::GameRunResult r = game.run(NoviceWhiteKeys);
    ::close(directory);
    flipdom::test::expectOutcome(r, flipdom::test::Outcome::EgaGame);
    ASSERT_EQ(r.messages.size(), 2u) << testing::PrintToString(r.messages);
    EXPECT_EQ(r.messages[0], "flipdom: fdm.par not saved: another game has been writing in " +
                                 game.gameDir().string() + " for 3 seconds");
    EXPECT_EQ(game.read("fdm.par"), Shipped);
}
