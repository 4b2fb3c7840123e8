#include "tests/support/game_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "tests/support/files.h"
#include "tests/support/program_runs.h"

namespace flipdom::test {

// Fresh directories: the game's with data/'s files, one for the run's own files that any user
// may write, and one outside.
GameRun::GameRun() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() /
            ("flipdom-run-" + std::to_string(seed()) + std::to_string(seed()));
    gameDir_ = root_ / "game";
    work_ = root_ / "work";
    outside_ = root_ / "outside";
    for (const auto& dir : {gameDir_, work_, outside_}) std::filesystem::create_directories(dir);
    for (const auto& file : std::filesystem::directory_iterator(shippedDataDir()))
        std::filesystem::copy_file(file.path(), gameDir_ / file.path().filename());
    using std::filesystem::perms;
    std::filesystem::permissions(root_, perms::owner_all | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
    std::filesystem::permissions(work_, perms::all);
}

// Everything goes, a read-only game directory included.
GameRun::~GameRun() {
    std::error_code ignored;
    std::filesystem::permissions(gameDir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void GameRun::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(gameDir_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string GameRun::read(const std::string& name) const {
    return fileText(gameDir_ / name);
}

void GameRun::makeReadOnly() {
    using std::filesystem::perms;
    std::filesystem::permissions(gameDir_, perms::owner_read | perms::owner_exec |
                                               perms::group_read | perms::group_exec |
                                               perms::others_read | perms::others_exec);
    asNobody_ = true;
}

void GameRun::makeSharedWithOthersFiles() {
    std::filesystem::permissions(gameDir_,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    asNobody_ = true;
}

GameRunResult GameRun::run(const std::string& keys, const std::string& options) const {
    return runWith(keys, Invocation{.options = options});
}

// One run in the work directory; its status, screen and messages.
GameRunResult GameRun::runWith(const std::string& keys, const Invocation& how) const {
    std::ofstream(work_ / "keys.txt", std::ios::binary | std::ios::trunc) << keys;
    GameRunResult result;
    result.screenshot = work_ / "shot.png";
    std::string command = "cd " + shellWord(work_.string()) + " && ";
#ifndef __SANITIZE_ADDRESS__
    command += "ulimit -v 4000000 && "; // the sanitizer's shadow memory needs more
#endif
    if (!how.limits.empty()) command += how.limits + " ; ";
    command += "exec timeout -k 5 120 ";
    std::filesystem::path binary = FLIPDOM_BINARY;
    if (asNobody_ && ::geteuid() == 0) {
        // The build may lie where only root can reach it: nobody runs a copy of the program.
        std::filesystem::copy_file(binary, root_ / "flipdom",
                                   std::filesystem::copy_options::overwrite_existing);
        binary = root_ / "flipdom";
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    command += shellWord(binary.string()) + " --headless --keys " +
               shellWord((work_ / "keys.txt").string()) + " --dir " + shellWord(gameDir_.string());
    if (how.screenFiles) {
        command += " --screen-text " + shellWord((work_ / "screen.txt").string());
        command += " --screenshot " + shellWord(result.screenshot.string());
    }
    command += " " + how.options;
    std::filesystem::remove(work_ / "screen.txt");
    const ProgramRun run = runShell(command, work_);
    result.status = run.status;
    result.out = run.out;
    result.errors = run.err;
    result.screen = fileText(work_ / "screen.txt");
    result.rows = textLines(result.screen);
    for (const std::string& line : textLines(result.errors)) {
        if (line.rfind("flipdom:", 0) == 0) result.messages.push_back(line);
        result.beeps += line == "beep";
    }
    return result;
}

void expectScreen(const GameRunResult& result, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(E2E_DIR) / (name + ".screen");
    const char* update = std::getenv("FLIPDOM_UPDATE_SCREENS");
    if (update && std::string(update) == "1") {
        std::ofstream(file, std::ios::binary) << result.screen;
        return;
    }
    EXPECT_EQ(result.screen, fileText(file)) << "screen of " << name << "; stderr:\n"
                                             << result.errors;
}

std::string blindSweep(int sweeps) {
    std::string keys;
    for (int i = 0; i < sweeps; ++i) {
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) keys += "<Right> <Enter> ";
            keys += "<Down>\n";
        }
    }
    return keys;
}

} // namespace flipdom::test
