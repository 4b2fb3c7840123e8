#include "engine/tool/world_solve.h"

#include <algorithm>
#include <array>
#include <bit>

namespace flipdom::tool {
namespace {

using Bits = uint64_t; // bit (row - 1) * 8 + (col - 1), as Board::cells

constexpr Bits NotColumn1 = 0xfefefefefefefefeULL;
constexpr Bits NotColumn8 = 0x7f7f7f7f7f7f7f7fULL;

// One step of every bit in direction d (0 north, then clockwise); a step that changes the
// column drops the bits that wrapped around the edge.
constexpr Bits step(Bits b, int d) {
    switch (d) {
    case 0: return b >> 8;
    case 1: return (b >> 7) & NotColumn1;
    case 2: return (b << 1) & NotColumn1;
    case 3: return (b << 9) & NotColumn1;
    case 4: return b << 8;
    case 5: return (b << 7) & NotColumn8;
    case 6: return (b >> 1) & NotColumn8;
    default: return (b >> 9) & NotColumn8;
    }
}

struct Sides {
    Bits own;
    Bits other;
};

// The empty squares from which a run of the other side's discs ends at one of own's.
Bits movesOf(const Sides& p) {
    const Bits empty = ~(p.own | p.other);
    Bits moves = 0;
    for (int d = 0; d < 8; ++d) {
        Bits run = step(p.own, d) & p.other;
        for (int i = 0; i < 5; ++i) run |= step(run, d) & p.other; // runs of up to six
        moves |= step(run, d) & empty;
    }
    return moves;
}

// The other side's discs that a move of own at square s turns.
Bits flipsOf(const Sides& p, int s) {
    Bits flips = 0;
    for (int d = 0; d < 8; ++d) {
        Bits run = 0, at = step(Bits{1} << s, d);
        while (at & p.other) {
            run |= at;
            at = step(at, d);
        }
        if (at & p.own) flips |= run;
    }
    return flips;
}

// The position after own plays s, from the other side's view.
Sides played(const Sides& p, int s) {
    const Bits flips = flipsOf(p, s);
    return {p.other & ~flips, p.own | flips | (Bits{1} << s)};
}

// The world's score of a finished game for own.
int finalScore(const Sides& p) {
    const int own = std::popcount(p.own), other = std::popcount(p.other);
    const int empty = 64 - own - other;
    return own > other ? own - other + empty : own < other ? own - other - empty : 0;
}

class Solver {
  public:
    // The value for own, exact inside (alpha, beta), else a bound beyond that side of it.
    int value(const Sides& p, int alpha, int beta, bool passed) {
        ++nodes;
        const Bits moves = movesOf(p);
        if (moves == 0) {
            if (passed) return finalScore(p); // neither side can move
            return -value({p.other, p.own}, -beta, -alpha, true);
        }
        std::array<int, 32> order{};
        const int count = ordered(p, moves, order);
        int best = -65;
        for (int i = 0; i < count; ++i) {
            const int v = -value(played(p, order[static_cast<size_t>(i)]), -beta,
                                 -std::max(alpha, best), false);
            if (v > best) best = v;
            if (best >= beta) break;
        }
        return best;
    }

    // The moves into `order`, with many empty squares those that leave the opponent fewest
    // replies first (the cut comes sooner); returns their count.
    int ordered(const Sides& p, Bits moves, std::array<int, 32>& order) const {
        std::array<int, 32> replies{};
        int count = 0;
        const bool sort = std::popcount(~(p.own | p.other)) >= SortFrom;
        for (Bits m = moves; m; m &= m - 1) {
            const int s = std::countr_zero(m);
            int key = 0;
            if (sort) key = std::popcount(movesOf(played(p, s)));
            int i = count++;
            for (; i > 0 && replies[static_cast<size_t>(i - 1)] > key; --i) {
                replies[static_cast<size_t>(i)] = replies[static_cast<size_t>(i - 1)];
                order[static_cast<size_t>(i)] = order[static_cast<size_t>(i - 1)];
            }
            replies[static_cast<size_t>(i)] = key;
            order[static_cast<size_t>(i)] = s;
        }
        return count;
    }

    static constexpr int SortFrom = 7; // empty squares
    uint64_t nodes = 0;
};

Sides sidesOf(const Board& board, Side side) {
    Sides p{0, 0};
    for (size_t i = 0; i < 64; ++i) {
        if (board.cells[i] == discValue(side)) p.own |= Bits{1} << i;
        if (board.cells[i] == -discValue(side)) p.other |= Bits{1} << i;
    }
    return p;
}

Square squareAt(int s) {
    return {static_cast<int16_t>(s / 8 + 1), static_cast<int16_t>(s % 8 + 1)};
}

} // namespace

WorldValue solveByWorldCount(const Board& board, Side side) {
    const Sides p = sidesOf(board, side);
    Solver solver;
    const Bits moves = movesOf(p);
    if (moves == 0) return {solver.value(p, -65, 65, false), {}, solver.nodes};
    std::array<int, 32> order{};
    const int count = solver.ordered(p, moves, order);
    WorldValue best{-65, {}, 0};
    for (int i = 0; i < count; ++i) {
        const int s = order[static_cast<size_t>(i)];
        const int v = -solver.value(played(p, s), -65, -best.value, false);
        if (v > best.value) best = {v, squareAt(s), 0};
    }
    best.nodes = solver.nodes;
    return best;
}

} // namespace flipdom::tool
