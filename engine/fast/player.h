#pragma once
// The fast player's functions, as the game and the tool use them.

#include "engine/fast/evaluate.h"
#include "engine/fast/memory.h"
#include "engine/fast/search.h"
#include "engine/fast/solve.h"
#include "engine/player.h"

namespace flipdom::fast {

// The functions, with the calling thread's transposition memory set up (once per thread), so
// that no search or solve timed after this call pays for it.
inline Player fastPlayer() {
    threadMemory();
    return {&evaluatePosition, &searchMove, &solveEndgame};
}

} // namespace flipdom::fast
