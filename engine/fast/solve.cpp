#include <cassert>

#include "engine/fast/candidates.h"
#include "engine/fast/endgame_search.h"
#include "engine/fast/entries.h"
#include "engine/fast/moves.h"
#include "engine/fast/null_window.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

struct RootChoice {
    int candidate = 0;                  // EmptySquares index of the chosen move
    int value = -100;                   // its final difference, from the mover's side
    PassCode passCode = PassCode::None; // HumanMustPass when the opponent cannot answer it
};

// The exact value of the root, by null-window tests from 0 on (null_window.h).
int rootValue(EndgameSearch& solver, const SidePair& root) {
    return valueByTests(-AboveEveryDifference, AboveEveryDifference + 1, 0,
                        [&](int t) { return solver.value(root, t - 1, t); });
}

// The first of the root's moves in candidate order whose value is the best: the root's value
// is solved first, with the moves in the order that finds it soonest, and then each move in
// turn is only tested against it.
RootChoice chooseAtRoot(EndgameSearch& solver, const Candidates& candidates, const SidePair& root) {
    const int best = rootValue(solver, root);
    const Bitboard moves = solver.movesOf(root);
    for (int k = 1; k <= candidates.count; ++k) {
        int s = candidates.square[k];
        if (!(moves & bitAt(s))) continue;
        solver.countMove();
        SidePair child = afterMove(root, s);
        if (solver.reaches(child, -best + 1)) continue; // the opponent holds it below best
        return {k, best, solver.movesOf(child) ? PassCode::None : PassCode::HumanMustPass};
    }
    return {};
}

} // namespace

EngineResult solveFromRoot(const EngineRequest& request, TableMemory& memory, EngineHooks& hooks) {
    assert(candidatesAreEmpty(request));
    const EmptySquares& empties = request.empties;
    EngineResult result{.passCode = request.passCode};
    if (empties.count < 1 || empties.count > SolverCapacity) return result;
    hooks.solveStarted(request.searchDepth);
    const Candidates candidates = candidatesOf(empties);
    TranspositionTable table(memory);
    EndgameSearch solver(candidates.mask, table, hooks);

    const SidePair root = sidesOf(request.board, request.side);
    const SidePair passed{root.other, root.own};
    const int last = candidates.square[1]; // the square, when only one is left
    if (solver.movesOf(root)) {
        int k = 1; // with one square left there is no choice, and passCode stays
        if (empties.count == 1) {
            result.value = static_cast<int16_t>(-discDifference(afterMove(root, last)));
        } else {
            const RootChoice choice = chooseAtRoot(solver, candidates, root);
            k = choice.candidate;
            result.value = static_cast<int16_t>(choice.value);
            result.passCode = choice.passCode;
        }
        result.move = {empties.row[k], empties.col[k]};
        hooks.endTextLine();
    } else if (solver.movesOf(passed)) { // the opponent's moves are solved as a root's
        if (empties.count == 1) {
            result.value = static_cast<int16_t>(discDifference(afterMove(passed, last)));
        } else {
            const RootChoice choice = chooseAtRoot(solver, candidates, passed);
            result.value = static_cast<int16_t>(-choice.value);
            result.passCode = choice.passCode;
        }
    } else { // the game is over
        result.passCode = PassCode::NeitherSideCanMove;
        result.value = static_cast<int16_t>(discDifference(root));
    }
    result.nodes = solver.moves();
    return result;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
