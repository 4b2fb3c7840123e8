#pragma once
// The fast player's one large table, the transposition memory: set up when the player is made
// (before any search is timed) and reused by every later search and solve of that player. Both
// builds of the search code (kernel_namespace.h) read and write it, so it is plain data here
// and the code that uses it lives in transposition.h.

#include <cstdint>
#include <memory>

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

// The buckets of one player, zeroed when they are made, which touches every page, so that the
// first search that uses them does not pay for setting them up.
class TableStorage {
  public:
    TableStorage();
    TableMemory& memory() { return memory_; }

  private:
    std::unique_ptr<TableBucket[]> buckets_;
    TableMemory memory_;
};

// Forgets everything in constant time: entries of earlier searches no longer count. After
// 2^32 searches the table is wiped once, so that no old entry looks current.
void startNewGeneration(TableMemory& memory);

} // namespace flipdom::fast
