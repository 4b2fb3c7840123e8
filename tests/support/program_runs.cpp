#include "tests/support/program_runs.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace flipdom::test {

std::string shellWord(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ProgramRun runShell(std::string command, const std::filesystem::path& work) {
    const std::filesystem::path out = work / "out.txt", err = work / "errors.txt";
    command += " >" + shellWord(out.string()) + " 2>" + shellWord(err.string());
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err)};
}

ProgramRun runEngine(const std::vector<std::string>& words, const std::filesystem::path& input) {
    const TempDir work;
    std::string command = shellWord(FLIPDOM_ENGINE);
    for (const std::string& word : words) command.append(" ").append(shellWord(word));
    command += " <";
    command += input.empty() ? std::string("/dev/null") : shellWord(input.string());
    return runShell(command, work.path());
}

} // namespace flipdom::test
