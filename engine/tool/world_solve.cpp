#include "engine/tool/world_solve.h"

#include <cassert>

#include "engine/fast/exact_solve.h"

namespace flipdom::tool {

// The tool's exact solver (engine/fast/exact_solve.h) scores by the world's count already; on
// one thread, with a small table, as the analysis asks it position by position.
WorldValue solveByWorldCount(const Board& board, Side side) {
    fast::ExactOptions options;
    options.threads = 1;
    options.hashMegabytes = 16;
    const fast::ExactResult exact = fast::solveExact(board, side, options);
    assert(exact.complete);
    return {exact.value, exact.move, exact.nodes};
}

} // namespace flipdom::tool
