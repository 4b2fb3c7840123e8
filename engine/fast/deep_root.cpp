#include "engine/fast/deep_search.h"
#include "engine/fast/entries.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

namespace {

// The root's score from a first guess: every final score is even (the 64 squares all count,
// a draw splitting the empty ones), so the window (guess - 1, guess + 1) tells whether the
// score is below the guess, above it or the guess itself. When it is not, the search goes on
// from the bound it returned in the direction it fell.
RootMove aspiration(DeepSearch& search, const SidePair& root, int guess) {
    const RootMove first = search.root(root, guess - 1, guess + 1);
    if (first.value == guess) return first;
    if (first.value > guess) return search.root(root, first.value - 1, DeepInfinite);
    return search.root(root, -DeepInfinite, first.value + 1);
}

} // namespace

DeepAnswer solveDeep(const DeepJob& job) {
    DeepSearch search(*job.shared, job.thread);
    const SidePair root = sidesOf(job.board, job.side);
    const SidePair passed{root.other, root.own};
    try {
        if (legalMoves(root.own, root.other)) {
            const RootMove r = aspiration(search, root, 0);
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
