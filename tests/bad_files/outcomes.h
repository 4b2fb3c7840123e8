#pragma once
// What a run of the game ended in, as the tests of hostile files check it: the settings
// screen's game, the CGA path it falls back to, or the one line that ends the program.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/game_run.h"

namespace flipdom::test {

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
inline const std::string CgaAnswers = "y <Enter> y <Enter> y <Enter> y <Enter>\n";

// Checks the run's status, screen and messages against the outcome; for OneLine the line must
// hold `file` and `reason`.
void expectOutcome(const GameRunResult& r, Outcome outcome, const std::string& file = "",
                   const std::string& reason = "");

} // namespace flipdom::test
