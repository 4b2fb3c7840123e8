#include "engine/tool/world_solve.h"

#include <algorithm>
#include <cassert>

#include "engine/request.h"

namespace flipdom::tool {
namespace {

constexpr int SmallTable = 16; // megabytes: room to spare for 15 empty squares

} // namespace

// The tool's exact solver (engine/fast/exact_solve.h) scores by the world's count already.
std::optional<WorldValue> trySolveByWorldCount(const Board& board, Side side,
                                               const fast::ExactOptions& solver) {
    fast::ExactOptions options = solver;
    if (emptyCount(board) <= SolverCapacity) {
        options.threads = 1;
        options.hashMegabytes = SmallTable;
    }
    const fast::ExactResult exact = fast::solveExact(board, side, options);
    if (!exact.complete) return std::nullopt;
    return WorldValue{exact.value, exact.move, exact.nodes};
}

WorldValue solveByWorldCount(const Board& board, Side side) {
    const std::optional<WorldValue> world = trySolveByWorldCount(board, side, {});
    assert(world);
    return *world;
}

} // namespace flipdom::tool
