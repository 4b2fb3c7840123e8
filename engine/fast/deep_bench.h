#pragma once
// The benchmark of the tool's deep solver (exact_solve.h): well-known endgame test positions
// of 14 to 26 empty squares solved exactly, a line each with its value, move, nodes and time,
// then the totals and a signature of every value (the move is left out: with several threads
// any best move may come first).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fast/exact_solve.h"

namespace flipdom::fast {

// The signature of the values of the deep bench positions; the bench's last line says when
// a run gives another.
constexpr uint64_t RecordedDeepBenchSignature = 0x5a14cc25dae066a3ULL;

struct DeepBenchResult {
    std::vector<std::string> lines;
    uint64_t signature = 0;
};

DeepBenchResult runDeepBench(const ExactOptions& options);

} // namespace flipdom::fast
