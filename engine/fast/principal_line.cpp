#include "engine/fast/principal_line.h"

#include <algorithm>

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

PrincipalLineWalk::PrincipalLineWalk(ExactSearch& search, const Candidates& candidates)
    : search_(search), candidates_(candidates) {}

int PrincipalLineWalk::firstReaching(const SidePair& p, int level, int t) {
    Bitboard moves = search_.movesOf(p);
    for (int k = 1; k <= candidates_.count; ++k) {
        int s = candidates_.square[k];
        if (!(moves & bitAt(s))) continue;
        search_.countMove();
        if (!search_.reaches(afterMove(p, s), level - 1, -t + 1)) return k;
    }
    return 0;
}

bool PrincipalLineWalk::returns(const SidePair& child, int level, int m) {
    int r = search_.value(child, level, -m - 1, -m + 1);
    if (r == -m) return true; // its exact value is m
    // Below m it returns its exact value unless it can stop early: then it returns the value
    // of its first reply whose exact value reaches the bound -m.
    Bitboard moves = level > 0 ? search_.movesOf(child) : 0;
    if (!moves) return false; // an evaluation, a finished game or a pass: exact
    for (int k = 1; k <= candidates_.count; ++k) {
        int s = candidates_.square[k];
        if (!(moves & bitAt(s))) continue;
        search_.countMove();
        int g = search_.value(afterMove(child, s), level - 1, m - 1, m + 1);
        if (g <= m) return g == m; // the first reply reaching -m: does it return exactly -m?
    }
    return false;
}

// The bound below the first move reaching t. The reference's is minus the best value of the
// moves before it, all below t (Won when there are none), but any bound above the child's exact
// value (at most -t) gives the same line: a node's line depends on its bound only through
// whether its exact value reaches it, and otherwise through nothing (its exact value, the first
// move worth it, the later moves returning it and the bound each chosen child gets all come
// from exact values). 1 - t, minus the highest value the moves before can have, is such a
// bound; when t is -Won no move comes before (none is worth less), and the bound is Won.
static int aboveChild(int t) {
    return std::min(1 - t, Won);
}

void PrincipalLineWalk::fill(const SidePair& node, int level, int beta, PrincipalLine& line) {
    if (level == 0) return;
    SidePair p = node;
    bool canStop = true;
    if (!search_.movesOf(p)) {
        p = {node.other, node.own};
        if (!search_.movesOf(p)) { // the game is over: no move at this level or below
            for (int i = 1; i <= level; ++i) line[i] = 0;
            return;
        }
        canStop = false; // the parent's bound says nothing about the side that moves again
    }
    int chosen, chosenBeta;
    if (canStop && search_.reaches(p, level, beta)) {
        chosen = firstReaching(p, level, beta);
        chosenBeta = aboveChild(beta);
    } else {
        int m = canStop ? search_.exactBelow(p, level, beta)
                        : search_.value(p, level, -AboveAll, AboveAll);
        int first = firstReaching(p, level, m);
        chosen = first;
        chosenBeta = aboveChild(m);
        Bitboard moves = search_.movesOf(p);
        for (int k = candidates_.count; k > first; --k) {
            int s = candidates_.square[k];
            if (!(moves & bitAt(s))) continue;
            search_.countMove();
            if (returns(afterMove(p, s), level - 1, m)) {
                chosen = k;
                chosenBeta = -m;
                break;
            }
        }
    }
    line[level] = static_cast<int16_t>(chosen);
    fill(afterMove(p, candidates_.square[chosen]), level - 1, chosenBeta, line);
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
