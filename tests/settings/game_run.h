#pragma once
// One headless run of the whole game in a fresh game directory holding data/'s files.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/display/temp_dir.h"

namespace flipdom::test {

struct GameRunResult {
    int status = -1;
    std::vector<std::string> rows; // the text grid at the end, rows 1..25 at 0..24, trimmed
    std::string errors;
};

class GameRun {
  public:
    GameRun() {
        for (const auto& file : std::filesystem::directory_iterator(FLIPDOM_DATA_DIR))
            std::filesystem::copy_file(file.path(), dir_.path() / file.path().filename());
    }

    const std::filesystem::path& dir() const { return dir_.path(); }

    std::string read(const char* name) const {
        std::ifstream in(dir_.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const char* name, const std::string& bytes) const {
        std::ofstream(dir_.path() / name, std::ios::binary) << bytes;
    }

    // Runs `flipdom --headless` on the key script, with a screenshot when `shot` is given.
    GameRunResult run(const std::string& keys, const std::string& shot = "") const {
        write("keys.txt", keys);
        const std::filesystem::path& d = dir_.path();
        std::string command = std::string(FLIPDOM_BINARY) + " --headless --keys '" +
                              (d / "keys.txt").string() + "' --dir '" + d.string() +
                              "' --screen-text '" + (d / "screen.txt").string() + "'";
        if (!shot.empty()) command += " --screenshot '" + shot + "'";
        command += " >/dev/null 2>'" + (d / "errors.txt").string() + "'";
        GameRunResult result;
        int status = std::system(command.c_str());
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream screen(read("screen.txt"));
        for (std::string row; std::getline(screen, row);) result.rows.push_back(row);
        result.errors = read("errors.txt");
        return result;
    }

  private:
    TempDir dir_;
};

} // namespace flipdom::test
