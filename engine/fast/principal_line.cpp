#include "engine/fast/principal_line.h"

namespace flipdom::fast {

PrincipalLineWalk::PrincipalLineWalk(ExactSearch& search, const Candidates& candidates)
    : search_(search), candidates_(candidates) {}

PrincipalLineWalk::Answer PrincipalLineWalk::compare(const SidePair& child, int level, int best,
                                                     int& above) {
    // Exact child values e (from the parent's side) above the best come back exactly.
    if (!search_.reaches(child, level, -best)) {
        above = -search_.exactBelow(child, level, -best);
        return Answer::Above;
    }
    if (!search_.reaches(child, level, -best + 1)) return Answer::Equal;
    // e is below the best. The child returns e unless it could stop early: then it returns
    // the exact value of its first move reaching the bound -best, which may equal -best.
    Bitboard moves = level > 0 ? search_.movesOf(child) : 0;
    if (!moves) return Answer::Below; // an evaluation, a finished game or a pass: exact
    for (int k = 1; k <= candidates_.count; ++k) {
        int s = candidates_.square[k];
        if (!(moves & bitAt(s))) continue;
        SidePair grandchild = afterMove(child, s);
        search_.countMove();
        if (search_.reaches(grandchild, level - 1, best + 1)) continue; // below the bound
        return search_.reaches(grandchild, level - 1, best) ? Answer::Equal : Answer::Below;
    }
    return Answer::Below;
}

void PrincipalLineWalk::fill(const SidePair& node, int level, int beta, PrincipalLine& line) {
    if (level == 0) return;
    SidePair p = node;
    Bitboard moves = search_.movesOf(p);
    bool canStop = true;
    if (!moves) {
        p = {node.other, node.own};
        moves = search_.movesOf(p);
        if (!moves) { // the game is over: no move at this level or below
            for (int i = 1; i <= level; ++i) line[i] = 0;
            return;
        }
        canStop = false; // the parent's bound says nothing about the side that moves again
    }
    int best = -Won, chosen = 0, chosenBeta = 0;
    for (int k = 1; k <= candidates_.count; ++k) {
        int s = candidates_.square[k];
        if (!(moves & bitAt(s))) continue;
        search_.countMove();
        int above = 0;
        Answer a = compare(afterMove(p, s), level - 1, best, above);
        if (a == Answer::Below) continue;
        chosen = k;
        chosenBeta = -best;
        if (a == Answer::Above) best = above;
        if (canStop && best >= beta) break;
    }
    line[level] = static_cast<int16_t>(chosen);
    fill(afterMove(p, candidates_.square[chosen]), level - 1, chosenBeta, line);
}

} // namespace flipdom::fast
