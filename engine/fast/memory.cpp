#include "engine/fast/memory.h"

#include <algorithm>
#include <memory>

namespace flipdom::fast {
namespace {

// The buckets of one thread, zeroed (which touches every page) when they are made.
struct ThreadTable {
    std::unique_ptr<TableBucket[]> buckets{new TableBucket[TableMemory::BucketCount]()};
    TableMemory memory{buckets.get(), 0};
};

} // namespace

TableMemory& threadMemory() {
    thread_local ThreadTable table;
    return table.memory;
}

void startNewGeneration(TableMemory& memory) {
    if (++memory.generation == 0) {
        std::fill_n(memory.buckets, TableMemory::BucketCount, TableBucket{});
        memory.generation = 1;
    }
}

} // namespace flipdom::fast
