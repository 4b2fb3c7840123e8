#pragma once
// One headless run of the game in a fresh game directory holding the shipped data files.

#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace e2e {

struct RunResult {
    int status = -1;
    std::string errors; // what flipdom wrote on stderr
    std::string screen; // the text grid at the end
    int beeps = 0;      // lines "beep" on stderr
};

class FlipdomRun {
  public:
    FlipdomRun();
    const std::filesystem::path& gameDir() const { return dir_.path(); }

    // Runs flipdom with the key script text and the extra options; a screenshot is saved as
    // shot.png in the game directory.
    RunResult run(const std::string& keys, const std::vector<std::string>& options = {});

  private:
    platform_test::TempDir dir_;
};

// The text of a file in tests/e2e/.
std::string e2eFile(const std::string& name);

// Compares a run's screen with tests/e2e/<name>.screen. With FLIPDOM_UPDATE_SCREENS=1 in the
// environment the file is written instead, for a new or deliberately changed screen.
void expectScreen(const RunResult& result, const std::string& name);

// Keys that try every square of the board with Enter, row after row, `sweeps` times over: a
// player who knows nothing of the position and still finds a legal move in every turn.
std::string blindSweep(int sweeps);

} // namespace e2e
