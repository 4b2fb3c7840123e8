#include "engine/fast/candidates.h"
#include "engine/fast/entries.h"
#include "engine/fast/principal_line.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {
namespace {

constexpr int FrameCount = 61; // the reference's levels 0..60

} // namespace

SearchReport searchFromRoot(int displayMode, int16_t& passCode, const Board& board,
                            int16_t sideToMove, int16_t& moveRow, int16_t& moveCol,
                            const EmptySquares& empties, const CSquareTable& cSquares,
                            int searchDepth, const EvalWeights& weights, int showThoughts,
                            EngineHooks& hooks) {
    if (searchDepth < 2 || searchDepth >= FrameCount) return {};
    passCode = 0;
    const int depth = searchDepth;
    const Candidates candidates = candidatesOf(empties);
    const Evaluator evaluate(empties.count, weights, cSquares);
    TranspositionTable table(threadMemory());
    ExactSearch search(evaluate, candidates.mask, table, hooks);
    PrincipalLineWalk walk(search, candidates);

    SearchReport report;
    const SidePair root = sidesOf(board, sideToMove);
    const Bitboard moves = search.movesOf(root);
    if (!moves) { // the computer passes, or the game is over
        if (!search.movesOf({root.other, root.own})) passCode = 2;
        return report;
    }

    // The top level has no cut-off, so a move that is better than the best so far comes back
    // with its exact value. The first move is always recorded, later ones only when strictly
    // better; each record draws its value and its line.
    bool recorded = false;
    int best = -Won;
    for (int k = 1; k <= candidates.count; ++k) {
        int s = candidates.square[k];
        if (!(moves & bitAt(s))) continue;
        search.countMove();
        SidePair child = afterMove(root, s);
        int v;
        if (!recorded) {
            v = -search.exactValue(child, depth - 1, AboveAll, evaluate(child));
        } else {
            if (search.reaches(child, depth - 1, -best)) continue;
            v = -search.exactBelow(child, depth - 1, -best);
        }
        PrincipalLine line{};
        line[depth] = static_cast<int16_t>(k);
        walk.fill(child, depth - 1, -best, line);
        recorded = true;
        best = v;
        passCode = search.movesOf(child) ? 0 : 1; // the opponent cannot move after it
        report.value = static_cast<int16_t>(v);
        report.line = line;
        if (showThoughts != 0) hooks.drawThoughtsBox(displayMode, depth, v, line, empties);
    }
    moveRow = empties.row[report.line[depth]];
    moveCol = empties.col[report.line[depth]];
    report.nodes = search.moves();
    return report;
}

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
