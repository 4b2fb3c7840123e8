#pragma once
// Headless runs of flipdom as a player's machine makes them: a game directory of its own holding
// the shipped data files (which a test may damage), a work directory beside it for the key
// script, the screen text, the screenshot and what the program writes, so that the game
// directory holds only what the game makes there, and a directory outside both for the files
// that links planted in the game directory point at.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace flipdom::test {

struct GameRunResult {
    int status = -1;
    std::string out;                   // standard output
    std::string errors;                // standard error
    std::string screen;                // the text grid at the end, as --screen-text writes it
    std::vector<std::string> rows;     // the same, rows 1..25 at 0..24
    std::vector<std::string> messages; // the lines of standard error that start "flipdom:"
    int beeps = 0;                     // the lines "beep" on standard error
    std::filesystem::path screenshot;  // the shown screen at the end, a PNG
};

// How a run is started, beyond its key script.
struct Invocation {
    std::string options = {}; // more options for the shell ("--adapter cga")
    std::string limits = {};  // shell commands run before the program ("ulimit -f 4")
    bool screenFiles = true;  // --screen-text and --screenshot into the work directory
};

class GameRun {
  public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::filesystem::path& gameDir() const { return gameDir_; }
    const std::filesystem::path& workDir() const { return work_; }
    const std::filesystem::path& outsideDir() const { return outside_; }
    std::filesystem::path records() const { return gameDir_ / "games.ggf"; }

    // A file of the game directory, written or read whole (read gives nothing when missing).
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    // From now on the game cannot create, replace or remove any file of its directory. Run as
    // root, the game then runs as the user nobody, for whom the permissions hold.
    void makeReadOnly();

    // From now on the game may add files to its directory but cannot replace or remove the
    // ones there: the directory is shared (anyone may write, the sticky bit set) and its files
    // are another user's. Needs root, as the game then runs as the user nobody.
    void makeSharedWithOthersFiles();

    // Runs `flipdom --headless` with the key script and the options. A run that hangs is ended
    // after two minutes (status 124); outside the sanitizer build, a run that takes gigabytes
    // of memory fails instead of taking the machine's.
    GameRunResult run(const std::string& keys, const std::string& options = "") const;
    GameRunResult runWith(const std::string& keys, const Invocation& how) const;

  private:
    std::filesystem::path root_;
    std::filesystem::path gameDir_;
    std::filesystem::path work_;
    std::filesystem::path outside_;
    bool asNobody_ = false;
};

// Compares a run's screen with tests/e2e/<name>.screen. With FLIPDOM_UPDATE_SCREENS=1 in the
// environment the file is written instead, for a new or deliberately changed screen.
void expectScreen(const GameRunResult& result, const std::string& name);

// Keys that try every square of the board with Enter, row after row, `sweeps` times over: a
// player who knows nothing of the position and still finds a legal move in every turn.
std::string blindSweep(int sweeps);

} // namespace flipdom::test
