#include "engine/fast/memory.h"

namespace flipdom::fast {

TranspositionTable& threadTable() {
    thread_local TranspositionTable table;
    return table;
}

} // namespace flipdom::fast
