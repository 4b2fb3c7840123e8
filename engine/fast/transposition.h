#pragma once
// The transposition memory of the fast player: bounds on the exact value of positions already
// searched, and the best move found there, so that a position met again along another move
// order (or in a later test of the same search) is not searched again.

#include "engine/fast/bitboard.h"
#include "engine/fast/memory.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// What is known of one position at one remaining depth: lower <= exact value <= upper.
struct Bounds {
    int lower;
    int upper;
    int move; // square of the best move found there, or -1
};

class TranspositionTable {
  public:
    // The thread's memory, emptied: values of one search mean nothing to the next (other
    // weights, another root empty count).
    explicit TranspositionTable(TableMemory& memory);

    // The bounds stored for (p, depth), or [-Infinite, Infinite] when there are none; the move
    // may also come from p searched to another depth.
    Bounds probe(const SidePair& p, int depth) const;

    // Records the result of a search of (p, depth) in the window (alpha, beta): an upper bound
    // when it failed low, a lower bound when it failed high, else the exact value.
    void store(const SidePair& p, int depth, int alpha, int beta, int value, int move);

    static constexpr int Infinite = 32000;

  private:
    bool holds(const TableEntry& e, const SidePair& p) const;
    bool holds(const TableEntry& e, const SidePair& p, int depth) const;
    TableBucket& bucketOf(const SidePair& p) const;

    TableBucket* buckets_;
    uint32_t generation_;
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
