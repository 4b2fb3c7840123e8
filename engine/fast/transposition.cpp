#include "engine/fast/transposition.h"

#include <algorithm>

namespace flipdom::fast {
namespace {

constexpr size_t BucketCount = size_t{1} << TranspositionTable::BucketBits;

// Mixes the two masks into a bucket number (a multiply-xorshift hash). The depth is left out
// so that a search one ply deeper finds the best move of the one before.
size_t hashOf(const SidePair& p) {
    uint64_t h = p.own * 0x9e3779b97f4a7c15ULL ^ p.other * 0xc2b2ae3d27d4eb4fULL;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return static_cast<size_t>(h & (BucketCount - 1));
}

} // namespace

TranspositionTable::TranspositionTable() : buckets_(new Bucket[BucketCount]()) {}

void TranspositionTable::newSearch() {
    if (++generation_ == 0) { // after 2^32 searches: wipe, so that no old entry looks current
        std::fill_n(buckets_.get(), BucketCount, Bucket{});
        generation_ = 1;
    }
}

bool TranspositionTable::holds(const Entry& e, const SidePair& p) const {
    return e.generation == generation_ && e.own == p.own && e.other == p.other;
}

bool TranspositionTable::holds(const Entry& e, const SidePair& p, int depth) const {
    return holds(e, p) && e.depth == depth;
}

Bounds TranspositionTable::probe(const SidePair& p, int depth) const {
    const Bucket& b = buckets_[hashOf(p)];
    Bounds known{-Infinite, Infinite, -1};
    for (const Entry* e : {&b.recent, &b.deep}) {
        if (holds(*e, p, depth)) return {e->lower, e->upper, e->move};
        if (holds(*e, p)) known.move = e->move; // another depth: its best move is still a hint
    }
    return known;
}

void TranspositionTable::store(const SidePair& p, int depth, int alpha, int beta, int value,
                               int move) {
    Bucket& b = buckets_[hashOf(p)];
    Entry* e = holds(b.deep, p, depth)                                       ? &b.deep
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

} // namespace flipdom::fast
