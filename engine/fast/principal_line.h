#pragma once
// The principal line as the reference search builds it, from exact values.
//
// Below the top level the reference stops a node at the first move whose value v reaches the
// bound beta its parent's best value sets, and makes no such test at a node whose side passed.
// By induction over the depth, a node then returns the exact value of its first move (in
// candidate order) whose exact value reaches beta, or its exact value when no move does or
// when it passed: a child that stopped early returned at most the parent's best so far, so
// its exact value is no higher; a child that did not stop returned its exact value.
//
// A node's line goes on below the last move that replaced its best value (equal values
// replace), with the bound that move had: minus the best value before it, or any bound above
// the child's exact value where that is all the line below depends on (fill). With M the
// node's exact value, that move is
// - when the node can stop and M >= beta: the first move whose exact value reaches beta;
// - otherwise the last move that returns M, if it comes after the first move worth M; a later
//   move returns M when its exact value is M, or when it stopped early on a reply worth -M;
// - otherwise the first move worth M.
// Only that one path of the tree is walked, with tests of exact values.

#include "engine/fast/candidates.h"
#include "engine/fast/exact_search.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

class PrincipalLineWalk {
  public:
    PrincipalLineWalk(ExactSearch& search, const Candidates& candidates);

    // Fills entries level..1 of `line` with the line of the node p at `level` below the top,
    // whose cut-off bound is beta: the candidate index of each move, 0 for the levels at and
    // below a finished game.
    void fill(const SidePair& p, int level, int beta, PrincipalLine& line);

  private:
    // The first candidate (index) among p's moves whose exact value for p.own reaches t.
    int firstReaching(const SidePair& p, int level, int t);

    // Whether `child`, a position at `level`, returns m to its parent when the parent's best so
    // far is m and the child's exact value (from the parent's side) is at most m.
    bool returns(const SidePair& child, int level, int m);

    ExactSearch& search_;
    const Candidates& candidates_;
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
