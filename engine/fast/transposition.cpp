#include "engine/fast/transposition.h"

#include <algorithm>

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

TranspositionTable::TranspositionTable(TableMemory& memory) {
    startNewGeneration(memory);
    buckets_ = memory.buckets;
    generation_ = memory.generation;
}

// Mixes the two masks into a bucket (a multiply-xorshift hash). The depth is left out so that
// a search one ply deeper finds the best move of the one before.
TableBucket& TranspositionTable::bucketOf(const SidePair& p) const {
    uint64_t h = p.own * 0x9e3779b97f4a7c15ULL ^ p.other * 0xc2b2ae3d27d4eb4fULL;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return buckets_[h & (TableMemory::BucketCount - 1)];
}

bool TranspositionTable::holds(const TableEntry& e, const SidePair& p) const {
    return e.generation == generation_ && e.own == p.own && e.other == p.other;
}

bool TranspositionTable::holds(const TableEntry& e, const SidePair& p, int depth) const {
    return holds(e, p) && e.depth == depth;
}

Bounds TranspositionTable::probe(const SidePair& p, int depth) const {
    const TableBucket& b = bucketOf(p);
    Bounds known{-Infinite, Infinite, -1};
    for (const TableEntry* e : {&b.recent, &b.deep}) {
        if (holds(*e, p, depth)) return {e->lower, e->upper, e->move};
        if (holds(*e, p)) known.move = e->move; // another depth: its best move is still a hint
    }
    return known;
}

void TranspositionTable::store(const SidePair& p, int depth, int alpha, int beta, int value,
                               int move) {
    TableBucket& b = bucketOf(p);
    TableEntry* e = holds(b.deep, p, depth)                                       ? &b.deep
                    : holds(b.recent, p, depth)                                   ? &b.recent
                    : (b.deep.generation != generation_ || b.deep.depth <= depth) ? &b.deep
                                                                                  : &b.recent;
    if (!holds(*e, p, depth)) {
        if (e == &b.deep && b.deep.generation == generation_) b.recent = b.deep;
        *e = {p.own, p.other, generation_, -Infinite, Infinite, static_cast<int8_t>(depth), -1};
    }
    // Each result narrows what was known; the exact value lies in both intervals.
    if (value > alpha) e->lower = static_cast<int16_t>(std::max<int>(e->lower, value));
    if (value < beta) e->upper = static_cast<int16_t>(std::min<int>(e->upper, value));
    if (move >= 0) e->move = static_cast<int8_t>(move);
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
