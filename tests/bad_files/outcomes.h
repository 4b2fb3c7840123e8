#pragma once
// What a run of the game ended in, as the tests of hostile files check it: the settings
// screen's game, the CGA path it falls back to, or the one line that ends the program.

#include <filesystem>
#include <string>
#include <vector>

#include "headless_run.h"

namespace bad_files {

constexpr int ScriptRanOut = 3;
constexpr int Failure = 1;
constexpr int BadScript = 2;

enum class Outcome {
    EgaGame, // the settings screen started a game on the EGA path
    CgaPath, // the failure trap sent the game to the typed questions of the CGA path
    CgaGame, // the CGA adapter's questions started a game
    OneLine, // the program ended with one line naming the file and the reason
};

// The typed answers of the CGA path: Black, Novice, a new game, confirmed.
extern const std::string CgaAnswers;

// Checks the run's status, screen and messages against the outcome; for OneLine the line must
// hold `file` and `reason`.
void expectOutcome(const RunResult& r, Outcome outcome, const std::string& file = "",
                   const std::string& reason = "");

// The names in a directory, sorted: what a run left there.
std::vector<std::string> namesIn(const std::filesystem::path& directory);

// The whole file; empty when it is missing.
std::string fileBytes(const std::filesystem::path& file);

} // namespace bad_files
