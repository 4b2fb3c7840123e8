#pragma once
// The deep solver's transposition table (deep_shared.h): for each position, bounds on its
// final score and the best move found. The position's empty count is that of its discs, so
// one entry holds for every path that reaches it. Threads read and write it without locks:
// each word is read and written whole, and an entry whose two words come from different writes
// fails its check and reads as empty.

#include <algorithm>

#include "engine/fast/bitboard.h"
#include "engine/fast/deep_shared.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

constexpr int DeepInfinite = 65; // beyond every final score

struct DeepBounds {
    int lower;
    int upper;
    int move; // the best move found, or -1
};

class DeepTable {
  public:
    DeepTable(DeepBucket* buckets, uint64_t bucketMask) : buckets_(buckets), mask_(bucketMask) {}

    DeepBounds probe(const SidePair& p) const {
        const uint64_t h = hashOf(p);
        for (const DeepEntry& e : bucketOf(h).entries) {
            const uint64_t data = load(e.data);
            if ((load(e.check) ^ data) == h) return unpack(data);
        }
        return {-DeepInfinite, DeepInfinite, -1};
    }

    // Records what a search of p in the window (alpha, beta) found: its value is an upper
    // bound when it fell low, a lower bound when it rose high, else exact. `work` (the empty
    // squares) decides which entry of the bucket an unknown position replaces: the cheapest.
    void store(const SidePair& p, int alpha, int beta, int value, int move, int work) {
        const uint64_t h = hashOf(p);
        DeepBucket& bucket = bucketOf(h);
        DeepEntry* slot = &bucket.entries[0];
        DeepBounds known{-DeepInfinite, DeepInfinite, -1};
        int cheapest = 1000;
        for (DeepEntry& e : bucket.entries) {
            const uint64_t data = load(e.data);
            if ((load(e.check) ^ data) == h) {
                slot = &e;
                known = unpack(data);
                break;
            }
            if (const int w = static_cast<int>(data >> 24 & 0xff); w < cheapest) {
                cheapest = w;
                slot = &e;
            }
        }
        // Each result narrows what was known; the exact value lies in both intervals.
        if (value > alpha) known.lower = std::max(known.lower, value);
        if (value < beta) known.upper = std::min(known.upper, value);
        if (move >= 0) known.move = move;
        const uint64_t data = pack(known, work);
        __atomic_store_n(&slot->check, h ^ data, __ATOMIC_RELAXED);
        __atomic_store_n(&slot->data, data, __ATOMIC_RELAXED);
    }

    static uint64_t hashOf(const SidePair& p) { return mix(p.own ^ mix(p.other + 1)); }

  private:
    static uint64_t load(const uint64_t& word) { return __atomic_load_n(&word, __ATOMIC_RELAXED); }

    // The finaliser of MurmurHash3: every input bit reaches every output bit.
    static uint64_t mix(uint64_t h) {
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }

    DeepBucket& bucketOf(uint64_t h) const { return buckets_[h & mask_]; }

    // Bounds offset by 65 into a byte each, the move plus one, the work.
    static uint64_t pack(const DeepBounds& b, int work) {
        return static_cast<uint64_t>(b.lower + 65) | static_cast<uint64_t>(b.upper + 65) << 8 |
               static_cast<uint64_t>(b.move + 1) << 16 | static_cast<uint64_t>(work) << 24;
    }
    static DeepBounds unpack(uint64_t data) {
        return {static_cast<int>(data & 0xff) - 65, static_cast<int>(data >> 8 & 0xff) - 65,
                static_cast<int>(data >> 16 & 0xff) - 1};
    }

    DeepBucket* buckets_;
    uint64_t mask_; // bucket count - 1, a power of two minus one
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
