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
// The line needs the reference's values only along one path: at each node its moves are
// walked in order, each compared with the node's best so far through exact-value tests, and
// the line goes on below the last move that replaced the best (equal values replace).

#include "engine/fast/candidates.h"
#include "engine/fast/exact_search.h"

namespace flipdom::fast {

class PrincipalLineWalk {
  public:
    PrincipalLineWalk(ExactSearch& search, const Candidates& candidates);

    // Fills entries level..1 of `line` with the line of the node p at `level` below the top,
    // whose cut-off bound is beta: the candidate index of each move, 0 for the levels at and
    // below a finished game.
    void fill(const SidePair& p, int level, int beta, PrincipalLine& line);

  private:
    enum class Answer { Below, Equal, Above };

    // How the value that `child` (a position at `level`) returns to its parent compares with
    // the parent's best so far; `above` receives that value when it is higher.
    Answer compare(const SidePair& child, int level, int best, int& above);

    ExactSearch& search_;
    const Candidates& candidates_;
};

} // namespace flipdom::fast
