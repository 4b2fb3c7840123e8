#include "engine/fast/move_order.h"

#include "engine/fast/moves.h"
#include "engine/fast/square_cost.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {
namespace {

constexpr int FirstCost = -1000; // ahead of every other move

} // namespace

MoveList orderedMoves(const SidePair& p, Bitboard moves, int first, const ReplyWeights& weights,
                      Bitboard favoured) {
    MoveList list;
    for (; moves; moves &= moves - 1) { // takes the lowest set bit each time
        const int s = lowestIndex(moves);
        const SidePair child = afterMove(p, s);
        const Bitboard replies = legalMoves(child.own, child.other);
        const int cost = s == first ? FirstCost
                                    : weights.reply * popCount(replies) +
                                          weights.cornerReply * popCount(replies & CornerSquares) +
                                          SquareCost[s] -
                                          static_cast<int>(favoured >> s & 1) * weights.favoured;
        list.add({child, replies, s, cost});
    }
    return list;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
