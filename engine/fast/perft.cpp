#include "engine/fast/entries.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

// The leaves `depth` (at least 1) plies below p, whose side to move has the legal `moves`.
// One ply from the end each move is a leaf of its own, and a position without a move is one
// leaf whether it is a pass or the end; so the last ply is counted without being played.
uint64_t leavesBelow(const SidePair& p, Bitboard moves, int depth) {
    if (!moves) {
        const Bitboard replies = legalMoves(p.other, p.own);
        if (!replies) return 1; // the game is over
        return depth == 1 ? 1 : leavesBelow({p.other, p.own}, replies, depth - 1); // a pass
    }
    if (depth == 1) return static_cast<uint64_t>(popCount(moves));
    uint64_t leaves = 0;
    for (; moves; moves &= moves - 1) { // takes the lowest set bit each time
        const SidePair child = afterMove(p, lowestIndex(moves));
        const Bitboard replies = legalMoves(child.own, child.other);
        if (depth == 2) {
            leaves += replies ? static_cast<uint64_t>(popCount(replies)) : 1;
        } else {
            leaves += leavesBelow(child, replies, depth - 1);
        }
    }
    return leaves;
}

} // namespace

uint64_t countLeaves(const Board& board, Side side, int depth) {
    if (depth <= 0) return 1;
    const SidePair p = sidesOf(board, side);
    return leavesBelow(p, legalMoves(p.own, p.other), depth);
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
