#include "runs.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace records_test {
namespace {

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the command with its output and errors in files beside `stem`.
Outcome runShell(std::string command, const std::filesystem::path& stem) {
    const std::filesystem::path out = stem.string() + ".out", err = stem.string() + ".err";
    command += " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

} // namespace

Outcome runEngine(const std::vector<std::string>& words, const std::filesystem::path& input) {
    const platform_test::TempDir work;
    std::string command = "'" FLIPDOM_ENGINE "'";
    for (const std::string& word : words) command += " '" + word + "'";
    command += input.empty() ? " </dev/null" : " <'" + input.string() + "'";
    return runShell(command, work.path() / "engine");
}

GameDirectory::GameDirectory() {
    for (const auto& file : std::filesystem::directory_iterator(DATA_DIR))
        std::filesystem::copy_file(file.path(), path() / file.path().filename());
}

Outcome GameDirectory::play(const std::string& keys, const std::string& options) const {
    const platform_test::TempDir work;
    work.write("keys", keys);
    return runShell("'" FLIPDOM_BINARY "' --headless --keys '" + (work.path() / "keys").string() +
                        "' --dir '" + path().string() + "' " + options,
                    work.path() / "game");
}

std::string e2eKeys(const std::string& name) {
    return slurp(std::filesystem::path(E2E_DIR) / name);
}

} // namespace records_test
