#pragma once
// The computer player as the three functions that answer for it. There are two: the reference,
// a straightforward reading of the rules kept as the oracle, and the fast player, which gives
// exactly the same answers. The game and the tool use the fast one; the tests hold it to the
// reference.

#include "engine/evaluate.h"
#include "engine/search.h"
#include "engine/solve.h"

namespace flipdom {

struct Player {
    decltype(&evaluatePosition) evaluate;
    decltype(&searchMove) search;
    decltype(&solveEndgame) solve;
};

inline Player referencePlayer() {
    return {&evaluatePosition, &searchMove, &solveEndgame};
}

} // namespace flipdom
