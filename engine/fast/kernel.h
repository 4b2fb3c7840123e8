#pragma once
// The two builds of the fast player's search code (kernel_namespace.h) and the choice between
// them: the one for AVX2 and BMI2 when the processor has them, else the one for every x86-64.
// Both give the same answer to every call; only their speed differs.

#include <cstdint>

#include "engine/fast/deep_shared.h"
#include "engine/player.h"

namespace flipdom::fast {

// What one build offers: the player's three functions, the leaf count of perft and one
// thread of the tool's deep solver.
struct Kernel {
    const char* name;
    decltype(Player::evaluate) evaluate;
    decltype(Player::search) search;
    decltype(Player::solve) solve;
    uint64_t (*perft)(const Board& board, Side side, int depth);
    DeepAnswer (*solveDeep)(const DeepJob& job);
};

// Each build's functions; avx2Kernel is there only where the compiler can make that build.
const Kernel& baselineKernel();
const Kernel& avx2Kernel();

enum class KernelChoice { Best, Baseline };

// The build every call of the fast player goes to: chosen on first use from what the processor
// offers, or the one that useKernel last chose.
const Kernel& activeKernel();

// Chooses a build for the calls that follow: Best (the fastest the processor runs) or Baseline
// (the one for every x86-64), so that tests can hold the two to the same answers.
void useKernel(KernelChoice choice);

} // namespace flipdom::fast
