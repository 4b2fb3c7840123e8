#pragma once
// The fast player's functions, as the game and the tool use them.

#include "engine/fast/evaluate.h"
#include "engine/fast/search.h"
#include "engine/fast/solve.h"
#include "engine/player.h"

namespace flipdom::fast {

inline Player fastPlayer() {
    return {&evaluatePosition, &searchMove, &solveEndgame};
}

} // namespace flipdom::fast
