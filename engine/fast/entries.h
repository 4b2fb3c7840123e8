#pragma once
// The functions each build of the search code hands out (kernel.h): the same arguments and
// results as the fast player's public functions.

#include "engine/evaluate.h"
#include "engine/fast/kernel_namespace.h"
#include "engine/search.h"
#include "engine/solve.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {

int16_t evaluateBoard(const Board& position, int16_t side, int emptyCount,
                      const EvalWeights& weights, const CSquareTable& cSquares);

SearchReport searchFromRoot(int displayMode, int16_t& passCode, const Board& board,
                            int16_t sideToMove, int16_t& moveRow, int16_t& moveCol,
                            const EmptySquares& empties, const CSquareTable& cSquares,
                            int searchDepth, const EvalWeights& weights, int showThoughts,
                            EngineHooks& hooks);

SolveReport solveFromRoot(int displayMode, int16_t& passCode, const Board& board,
                          int16_t sideToMove, int16_t& moveRow, int16_t& moveCol,
                          const EmptySquares& empties, int searchDepth, int showThoughts,
                          EngineHooks& hooks);

uint64_t countLeaves(const Board& board, int16_t side, int depth);

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
