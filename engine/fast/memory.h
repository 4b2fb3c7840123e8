#pragma once
// The fast player's one large table, set up on first use in each thread and reused by every
// later search and solve of that thread.

#include "engine/fast/transposition.h"

namespace flipdom::fast {

TranspositionTable& threadTable();

} // namespace flipdom::fast
