#pragma once
// The fast player's one large table, the transposition memory: set up once in each thread (on
// the first call of threadMemory, which the fast player makes before any search is timed) and
// reused by every later search and solve of that thread. Both builds of the search code
// (kernel_namespace.h) read and write it, so it is plain data here and the code that uses it
// lives in transposition.h.

#include <cstdint>

namespace flipdom::fast {

// What is known of one position at one remaining depth: lower <= exact value <= upper.
struct TableEntry {
    uint64_t own;
    uint64_t other;
    uint32_t generation; // the search that wrote it; older entries count as empty
    int16_t lower;
    int16_t upper;
    int8_t depth;
    int8_t move; // square of the best move found there, or -1
};

// Two entries that share one cache line.
struct alignas(64) TableBucket {
    TableEntry deep;   // kept while a shallower result arrives
    TableEntry recent; // the latest result that did not replace `deep`
};

struct TableMemory {
    static constexpr int BucketBits = 15; // 2^15 buckets of two entries: 2 MB
    static constexpr uint64_t BucketCount = uint64_t{1} << BucketBits;

    TableBucket* buckets;
    uint32_t generation; // that of the search under way
};

// The table of the calling thread, its pages all touched, so that the first search that uses
// it does not pay for setting it up.
TableMemory& threadMemory();

// Forgets everything in constant time: entries of earlier searches no longer count. After
// 2^32 searches the table is wiped once, so that no old entry looks current.
void startNewGeneration(TableMemory& memory);

} // namespace flipdom::fast
