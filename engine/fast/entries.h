#pragma once
// The functions each build of the search code hands out (kernel.h): the same arguments and
// results as the fast player's public functions.

#include <cstdint>

#include "engine/fast/deep_shared.h"
#include "engine/fast/kernel_namespace.h"
#include "engine/fast/memory.h"
#include "engine/hooks.h"
#include "engine/request.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

int16_t evaluateBoard(const Board& position, Side side, int emptyCount, const EvalWeights& weights,
                      const CSquareTable& cSquares);

EngineResult searchFromRoot(const EngineRequest& request, TableMemory& memory, EngineHooks& hooks);

EngineResult solveFromRoot(const EngineRequest& request, TableMemory& memory, EngineHooks& hooks);

uint64_t countLeaves(const Board& board, Side side, int depth);

// One thread of the tool's deep solver (exact_solve.h).
DeepAnswer solveDeep(const DeepJob& job);

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
