#include "engine/fast/candidates.h"
#include "engine/fast/endgame_search.h"
#include "engine/fast/entries.h"
#include "engine/fast/moves.h"
#include "engine/fast/null_window.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {
namespace {

constexpr int Capacity = 15; // empty squares the reference solver can take on

struct RootChoice {
    int candidate = 0; // EmptySquares index of the chosen move
    int value = -100;  // its final difference, from the mover's side
};

// The exact value of the root, by null-window tests from 0 on (null_window.h).
int rootValue(EndgameSearch& solver, const SidePair& root) {
    return valueByTests(-AboveEveryDifference, AboveEveryDifference + 1, 0,
                        [&](int t) { return solver.value(root, t - 1, t); });
}

// The first of the root's moves in candidate order whose value is the best: the root's value
// is solved first, with the moves in the order that finds it soonest, and then each move in
// turn is only tested against it. passCode is 1 when the opponent cannot answer that move.
RootChoice chooseAtRoot(EndgameSearch& solver, const Candidates& candidates, const SidePair& root,
                        int16_t& passCode) {
    const int best = rootValue(solver, root);
    const Bitboard moves = solver.movesOf(root);
    for (int k = 1; k <= candidates.count; ++k) {
        int s = candidates.square[k];
        if (!(moves & bitAt(s))) continue;
        solver.countMove();
        SidePair child = afterMove(root, s);
        if (solver.reaches(child, -best + 1)) continue; // the opponent holds it below best
        passCode = solver.movesOf(child) ? 0 : 1;
        return {k, best};
    }
    return {};
}

} // namespace

SolveReport solveFromRoot(int displayMode, int16_t& passCode, const Board& board,
                          int16_t sideToMove, int16_t& moveRow, int16_t& moveCol,
                          const EmptySquares& empties, int searchDepth, int showThoughts,
                          EngineHooks& hooks) {
    if (empties.count < 1 || empties.count > Capacity) return {};
    if (showThoughts != 0) hooks.drawSolverNotice(displayMode, searchDepth);
    const Candidates candidates = candidatesOf(empties);
    TranspositionTable table(threadMemory());
    EndgameSearch solver(candidates.mask, table, hooks);

    SolveReport report;
    const SidePair root = sidesOf(board, sideToMove);
    const SidePair passed{root.other, root.own};
    const int last = candidates.square[1]; // the square, when only one is left
    if (solver.movesOf(root)) {
        int16_t k = 1; // with one square left there is no choice, and passCode stays
        if (empties.count == 1) {
            report.value = static_cast<int16_t>(-discDifference(afterMove(root, last)));
        } else {
            RootChoice choice = chooseAtRoot(solver, candidates, root, passCode);
            k = static_cast<int16_t>(choice.candidate);
            report.value = static_cast<int16_t>(choice.value);
        }
        moveRow = empties.row[k];
        moveCol = empties.col[k];
        hooks.endTextLine();
    } else if (solver.movesOf(passed)) { // the opponent's moves are solved as a root's
        if (empties.count == 1) {
            report.value = static_cast<int16_t>(discDifference(afterMove(passed, last)));
        } else {
            report.value =
                static_cast<int16_t>(-chooseAtRoot(solver, candidates, passed, passCode).value);
        }
        moveRow = 0;
        moveCol = 0;
    } else { // the game is over
        passCode = 2;
        report.value = static_cast<int16_t>(discDifference(root));
    }
    report.nodes = solver.moves();
    return report;
}

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
