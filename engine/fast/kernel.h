#pragma once
// The two builds of the fast player's search code (kernel_namespace.h) and the choice between
// them: the one for AVX2 and BMI2 when the processor has them, else the one for every x86-64.
// Both give the same answer to every call; only their speed differs.

#include <cstdint>

#include "engine/fast/deep_shared.h"
#include "engine/fast/memory.h"
#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom::fast {

// What one build offers: the player's three functions, the search and the solver on the
// memory the player holds, the leaf count of perft and one thread of the tool's deep solver.
struct Kernel {
    const char* name;
    int16_t (*evaluate)(const Board& position, Side side, int emptyCount,
                        const EvalWeights& weights, const CSquareTable& cSquares);
    EngineResult (*search)(const EngineRequest& request, TableMemory& memory, EngineHooks& hooks);
    EngineResult (*solve)(const EngineRequest& request, TableMemory& memory, EngineHooks& hooks);
    uint64_t (*perft)(const Board& board, Side side, int depth);
    DeepAnswer (*solveDeep)(const DeepJob& job);
};

// Each build's functions; avx2Kernel is there only where the compiler can make that build.
const Kernel& baselineKernel();
const Kernel& avx2Kernel();

// The fastest build this processor runs, found once from what the processor offers.
const Kernel& bestKernel();

// Which build a fast player uses: Best, or Baseline (the one for every x86-64), so that tests
// can hold the two to the same answers.
enum class KernelChoice { Best, Baseline };
const Kernel& kernelFor(KernelChoice choice);

} // namespace flipdom::fast
