#pragma once
// Runs of the two programs as a player and a GUI make them: flipdom --headless in a game
// directory of its own, and flipdom-engine with its input from a file.

#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace records_test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// flipdom-engine with the words given, standard input from `input` (a file; empty: none).
Outcome runEngine(const std::vector<std::string>& words, const std::filesystem::path& input = {});

// A game directory holding the shipped data files.
class GameDirectory {
  public:
    GameDirectory();
    const std::filesystem::path& path() const { return dir_.path(); }
    std::string read(const std::string& name) const { return dir_.read(name); }
    std::filesystem::path records() const { return path() / "games.ggf"; }

    // flipdom --headless with the key script text and the options ("--adapter cga").
    Outcome play(const std::string& keys, const std::string& options = "") const;

  private:
    platform_test::TempDir dir_;
};

// A key script of tests/e2e/.
std::string e2eKeys(const std::string& name);

} // namespace records_test
