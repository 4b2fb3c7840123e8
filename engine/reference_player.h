#pragma once
// The reference player's functions, the oracle the fast player is held to.

#include "engine/evaluate.h"
#include "engine/player.h"
#include "engine/search.h"
#include "engine/solve.h"

namespace flipdom {

inline Player referencePlayer() {
    return {&evaluatePosition, &searchMove, &solveEndgame};
}

} // namespace flipdom
