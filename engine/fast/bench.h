#pragma once
// The benchmark of the computer player: a fixed list of positions (middle games searched nine
// plies deep, endgames of 15 empty squares solved), run with the player given, the fast one or
// the reference. Its signature is a hash of every answer, so it changes only when an answer
// does; the tests hold it to the value recorded below.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/player.h"

namespace flipdom::fast {

struct BenchResult {
    // One per position (its answers, nodes, milliseconds and nodes per second), then
    // "bench: NODES nodes TIME ms SIG".
    std::vector<std::string> lines;
    uint64_t nodes = 0; // moves made by the player over all positions
    uint64_t microseconds = 0;
    uint64_t signature = 0; // FNV-1a 64 over every move, value, passCode and line
};

// The signature of the answers both players give on the bench positions.
constexpr uint64_t RecordedBenchSignature = 0x34703879420f38afULL;

BenchResult runBench(Player& player);

} // namespace flipdom::fast
