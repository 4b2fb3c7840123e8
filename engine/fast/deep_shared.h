#pragma once
// What the threads of one deep solve share: the large transposition table of exact final
// scores, the flag that ends the search, and the position. Both builds of the search code
// (kernel_namespace.h) read and write it, so it is plain data here; the code that uses the
// table lives in deep_table.h, the threads in exact_solve.cpp.

#include <cstdint>

#include "board/board.h"

namespace flipdom::fast {

// One remembered position: `data` packs its bounds and best move, `check` is the position's
// hash xor-ed with `data`, so that an entry torn by two threads writing at once reads as
// another position and is ignored.
struct DeepEntry {
    uint64_t check;
    uint64_t data;
};

// Four entries share one cache line.
struct alignas(64) DeepBucket {
    DeepEntry entries[4];
};

struct DeepShared {
    DeepBucket* buckets;
    uint64_t bucketMask; // bucket count - 1, a power of two minus one
    bool stop;           // set (atomically) to end every thread's search
    // With several threads: the nodes whose remaining moves any thread may take (split
    // points, young brothers wait), each slot guarded by its lock; `threads` 1 shares none.
    int threads;
    static constexpr int SplitSlots = 64;
    void* splits[SplitSlots];
    int splitLocks[SplitSlots];
};

// One thread's work: the root and which helper it is (0 is the main thread, whose answer
// counts; the others search the same tree in other orders and fill the table for it).
struct DeepJob {
    Board board;
    Side side;
    DeepShared* shared;
    int thread;
};

// A thread's answer: the root's final score for the side to move (the world's rule for empty
// squares) and its best move, bit index 0..63 or -1 when the side must pass or the game is
// over; `complete` is false when the search was stopped before it knew.
struct DeepAnswer {
    int value;
    int move;
    uint64_t nodes;
    bool complete;
};

} // namespace flipdom::fast
