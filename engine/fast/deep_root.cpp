#include "engine/fast/deep_search.h"
#include "engine/fast/entries.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

namespace {

// The root's score by tests from a first guess: every final score is even (the 64 squares all
// count, a draw splitting the empty ones), so the window (g - 1, g + 1) tells whether the
// score is below g, above it or g itself, and the next test is made at the bound the search
// returned (MTD(f)). A test below the score is cheap: one good enough move at each of the
// root side's nodes shows it; the open window it would take instead costs several times more.
RootMove byTests(DeepSearch& search, const SidePair& root, int guess) {
    for (int g = guess;;) {
        const RootMove r = search.root(root, g - 1, g + 1);
        if (r.value == g) return r;
        g = r.value;
    }
}

// Within these counts of empty squares the root's moves are tried in the order of a quick
// estimate of each (DeepSearch::rankRoot). With fewer the estimate costs more than it saves;
// with more it follows one line too far to tell the moves apart (measured on the FFO tests).
constexpr int FewestRanked = 18;
constexpr int MostRanked = 25;

bool ranked(const SidePair& root) {
    const int n = popCount(emptyOf(root));
    return n >= FewestRanked && n <= MostRanked;
}

} // namespace

DeepAnswer solveDeep(const DeepJob& job) {
    DeepSearch search(*job.shared, job.thread);
    const SidePair root = sidesOf(job.board, job.side);
    const SidePair passed{root.other, root.own};
    try {
        if (job.thread > 0) {
            search.help();
            return {0, -1, search.nodes(), false};
        }
        if (legalMoves(root.own, root.other)) {
            if (ranked(root)) search.rankRoot(root);
            const RootMove r = byTests(search, root, 0);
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
