#pragma once
// The programs run as a user runs them, through the shell.

#include <filesystem>
#include <string>
#include <vector>

namespace flipdom::test {

// What a program left: its exit status (-1 when it did not exit), its output and its errors.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A word for the shell, in single quotes.
std::string shellWord(const std::string& word);

// Runs a shell command with its output and errors caught in files of `work`.
ProgramRun runShell(std::string command, const std::filesystem::path& work);

// flipdom-engine with the words given, standard input from `input` (a file; empty: none).
ProgramRun runEngine(const std::vector<std::string>& words,
                     const std::filesystem::path& input = {});

} // namespace flipdom::test
