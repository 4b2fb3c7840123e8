#include "engine/fast/move_order.h"

#include "engine/fast/moves.h"

namespace flipdom::fast::inline FLIPDOM_KERNEL {
namespace {

// A bonus for squares that are usually good to take (corners) and a malus for those next to
// a corner.
constexpr std::array<int8_t, 64> SquareBias{-8, 3, 0, 0, 0, 0, 3, -8, //
                                            3,  4, 1, 1, 1, 1, 4, 3,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            3,  4, 1, 1, 1, 1, 4, 3,  //
                                            -8, 3, 0, 0, 0, 0, 3, -8};

constexpr int FirstCost = -1000; // ahead of every other move

} // namespace

MoveList orderedMoves(const SidePair& p, Bitboard moves, int first, const ReplyWeights& weights) {
    MoveList list;
    std::array<int, 64> cost;           // written before it is read, like list.moves
    for (; moves; moves &= moves - 1) { // takes the lowest set bit each time
        int s = lowestIndex(moves);
        SidePair child = afterMove(p, s);
        Bitboard replies = legalMoves(child.own, child.other);
        int c = s == first
                    ? FirstCost
                    : weights.reply * popCount(replies) +
                          weights.cornerReply * popCount(replies & CornerSquares) + SquareBias[s];
        int j = list.count++;
        for (; j > 0 && cost[j - 1] > c; --j) { // insertion sort: the lists are short
            cost[j] = cost[j - 1];
            list.moves[j] = list.moves[j - 1];
        }
        cost[j] = c;
        list.moves[j] = {child, replies, s};
    }
    return list;
}

} // namespace flipdom::fast::inline FLIPDOM_KERNEL
