#pragma once
// The soak's command line (SoakUsage below). FLIPDOM_SOAK_GAMES in the environment, when set,
// replaces the number of games (the sanitizer build runs fewer).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_plan.h"
#include "platform/video.h"

namespace soak {

struct SoakOptions {
    int games = 20;
    uint64_t seed = 1;
    int maxDepth = 9;
    std::optional<platform::Adapter> adapter; // nothing: both, session by session
    std::optional<GamePlan> plan;             // every game's level, depth and thoughts
    std::filesystem::path data;               // the shipped data files
    std::filesystem::path work;               // empty: a fresh temporary directory
    int reportEvery = 100;
};

// What --help prints.
constexpr const char* SoakUsage =
    "Usage: flipdom-soak [--games N] [--seed S] [--max-depth D] [--adapter ega|cga|both]\n"
    "                    [--plan PLAN] [--data DIR] [--work DIR] [--report-every K]\n"
    "Plays N whole headless games (default 20) and checks every turn; exit 1 at the first\n"
    "fault, with its replay kept. PLAN, every game's level: novice, intermediate, master-D or\n"
    "master-D-thoughts (D 2..9).\n"
    "FLIPDOM_SOAK_GAMES in the environment, when set, replaces N.\n";

// Whether the words ask for the usage (--help or -h anywhere).
bool asksForHelp(const std::vector<std::string>& words);

// Throws std::invalid_argument naming the word it cannot use.
SoakOptions parseSoakOptions(const std::vector<std::string>& words, std::filesystem::path data);

} // namespace soak
