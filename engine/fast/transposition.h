#pragma once
// The transposition memory of the fast player: bounds on the exact value of positions already
// searched, and the best move found there, so that a position met again along another move
// order (or in a later test of the same search) is not searched again.

#include <cstdint>
#include <memory>

#include "engine/fast/bitboard.h"

namespace flipdom::fast {

// What is known of one position at one remaining depth: lower <= exact value <= upper.
struct Bounds {
    int lower;
    int upper;
    int move; // square of the best move found there, or -1
};

class TranspositionTable {
  public:
    static constexpr int BucketBits = 18; // 2^18 buckets of two entries: 16 MB

    TranspositionTable();

    // Forgets everything: values of one search mean nothing to the next (other weights, another
    // root empty count).
    void newSearch();

    // The bounds stored for (p, depth), or [-Infinite, Infinite] when there are none; the move
    // may also come from p searched to another depth.
    Bounds probe(const SidePair& p, int depth) const;

    // Records the result of a search of (p, depth) in the window (alpha, beta): an upper bound
    // when it failed low, a lower bound when it failed high, else the exact value.
    void store(const SidePair& p, int depth, int alpha, int beta, int value, int move);

    static constexpr int Infinite = 32000;

  private:
    struct Entry {
        Bitboard own;
        Bitboard other;
        uint32_t generation;
        int16_t lower;
        int16_t upper;
        int8_t depth;
        int8_t move;
    };
    struct Bucket {
        Entry deep;   // kept while a shallower result arrives
        Entry recent; // the latest result that did not replace `deep`
    };

    bool holds(const Entry& e, const SidePair& p) const;
    bool holds(const Entry& e, const SidePair& p, int depth) const;

    std::unique_ptr<Bucket[]> buckets_;
    uint32_t generation_ = 1;
};

} // namespace flipdom::fast
