#include "engine/fast/memory.h"

#include <algorithm>

namespace flipdom::fast {

TableStorage::TableStorage()
    : buckets_(new TableBucket[TableMemory::BucketCount]()), memory_{buckets_.get(), 0} {}

void startNewGeneration(TableMemory& memory) {
    if (++memory.generation == 0) {
        std::fill_n(memory.buckets, TableMemory::BucketCount, TableBucket{});
        memory.generation = 1;
    }
}

} // namespace flipdom::fast
