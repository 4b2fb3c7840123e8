/*
 * Runs the game through the shell and collects its exit status, stderr, screen text and number of
 * beeps. The constructor fills a new directory with copies of the data files; run() writes the key
 * script there, starts the program on that directory and reads the output files back. What one run
 * leaves there is still present for the next run of the same object.
 */
#include "flipdom_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int countLines(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    int n = 0;
    // Whole lines are compared, so a longer line that merely contains the text does not count.
    for (std::string l; std::getline(in, l);) n += l == line;
    return n;
}

} // namespace

FlipdomRun::FlipdomRun() {
    for (const auto& file : std::filesystem::directory_iterator(DATA_DIR))
        std::filesystem::copy_file(file.path(), dir_.path() / file.path().filename());
}

RunResult FlipdomRun::run(const std::string& keys, const std::vector<std::string>& options) {
    const auto& dir = dir_.path();
    dir_.write("keys.txt", keys);
    std::string command = std::string(FLIPDOM_BINARY) + " --headless --keys '" +
                          (dir / "keys.txt").string() + "' --dir '" + dir.string() +
                          "' --screen-text '" + (dir / "screen.txt").string() + "' --screenshot '" +
                          (dir / "shot.png").string() + "'";
    for (const std::string& option : options) command += " " + option;
    command += " >/dev/null 2>'" + (dir / "errors.txt").string() + "'";
    RunResult result;
    int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code has to be unpacked; -1 marks an
    // abnormal end.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors = readFile(dir / "errors.txt");
    result.screen = readFile(dir / "screen.txt");
    result.beeps = countLines(result.errors, "beep");
    return result;
}

std::string e2eFile(const std::string& name) {
    return readFile(std::filesystem::path(E2E_DIR) / name);
}

void expectScreen(const RunResult& result, const std::string& name) {
    std::filesystem::path file = std::filesystem::path(E2E_DIR) / (name + ".screen");
    const char* update = std::getenv("FLIPDOM_UPDATE_SCREENS");
    // In update mode the screen is stored without a comparison, so a difference is not reported.
    if (update && std::string(update) == "1") {
        std::ofstream(file, std::ios::binary) << result.screen;
        return;
    }
    EXPECT_EQ(result.screen, readFile(file)) << "screen of " << name << "; stderr:\n"
                                             << result.errors;
}

// The cursor wraps at the edges, so eight steps right return to the starting column and eight down
// to the starting row. Each sweep therefore presses Enter 64 times, once on every square, wherever
// the cursor starts.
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

} // namespace e2e
