#include "engine/fast/deep_search.h"
#include "engine/fast/entries.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

DeepAnswer solveDeep(const DeepJob& job) {
    DeepSearch search(*job.shared, job.thread);
    const SidePair root = sidesOf(job.board, job.side);
    const SidePair passed{root.other, root.own};
    try {
        if (legalMoves(root.own, root.other)) {
            const RootMove r = search.root(root, -DeepInfinite, DeepInfinite);
            return {r.value, r.move, search.nodes(), true};
        }
        if (legalMoves(passed.own, passed.other)) // the side to move passes
            return {-search.value(passed, -DeepInfinite, DeepInfinite), -1, search.nodes(), true};
        return {finalScore(root), -1, 0, true};
    } catch (const DeepStopped&) {
        return {0, -1, search.nodes(), false};
    }
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
