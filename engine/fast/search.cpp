#include <cassert>

#include "engine/fast/candidates.h"
#include "engine/fast/entries.h"
#include "engine/fast/principal_line.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

constexpr int FrameCount = 61; // the reference's levels 0..60

} // namespace

EngineResult searchFromRoot(const EngineRequest& request, TableMemory& memory, EngineHooks& hooks) {
    assert(candidatesAreEmpty(request));
    const int depth = request.searchDepth;
    EngineResult result{.value = -Won, .passCode = request.passCode};
    if (depth < 2 || depth >= FrameCount) return result;
    result.passCode = PassCode::None;
    const EmptySquares& empties = request.empties;
    const Candidates candidates = candidatesOf(empties);
    const Evaluator evaluate(empties.count, request.weights, request.cSquares);
    TranspositionTable table(memory);
    ExactSearch search(evaluate, candidates.mask, table, hooks);
    PrincipalLineWalk walk(search, candidates);

    const SidePair root = sidesOf(request.board, request.side);
    const Bitboard moves = search.movesOf(root);
    if (!moves) { // the computer passes, or the game is over
        if (!search.movesOf({root.other, root.own})) result.passCode = PassCode::NeitherSideCanMove;
        return result;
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
        // The opponent may be left without an answer to the move.
        result.passCode = search.movesOf(child) ? PassCode::None : PassCode::HumanMustPass;
        result.value = static_cast<int16_t>(v);
        result.line = line;
        hooks.bestMoveFound(depth, v, line, empties);
    }
    result.move = {empties.row[result.line[depth]], empties.col[result.line[depth]]};
    result.nodes = search.moves();
    return result;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
