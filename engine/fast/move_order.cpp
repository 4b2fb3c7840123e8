#include "engine/fast/move_order.h"

#include "engine/fast/exact_search.h"
#include "engine/fast/moves.h"

namespace flipdom::fast {
namespace {

// A bonus for squares that are usually good to take (corners) and a malus for those next to
// an empty corner, in units of one opponent reply.
constexpr std::array<int8_t, 64> SquareBias{-8, 3, 0, 0, 0, 0, 3, -8, //
                                            3,  4, 1, 1, 1, 1, 4, 3,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            3,  4, 1, 1, 1, 1, 4, 3,  //
                                            -8, 3, 0, 0, 0, 0, 3, -8};

} // namespace

MoveList plainMoves(Bitboard moves, int first) {
    MoveList list;
    if (first >= 0 && (moves & bitAt(first))) {
        list.squares[list.count++] = static_cast<int8_t>(first);
        moves &= ~bitAt(first);
    }
    for (; moves; moves &= moves - 1) // takes the lowest set bit each time
        list.squares[list.count++] = static_cast<int8_t>(lowestIndex(moves));
    return list;
}

MoveList orderedMoves(const SidePair& p, Bitboard moves, int first) {
    MoveList list = plainMoves(moves, first);
    std::array<int, 64> cost{};
    int start = (first >= 0 && list.count > 0 && list.squares[0] == first) ? 1 : 0;
    for (int i = start; i < list.count; ++i) {
        SidePair child = afterMove(p, list.squares[i]);
        cost[i] = popCount(legalMoves(child.own, child.other)) + SquareBias[list.squares[i]];
    }
    for (int i = start + 1; i < list.count; ++i) { // insertion sort: the lists are short
        int8_t s = list.squares[i];
        int c = cost[i], j = i;
        for (; j > start && cost[j - 1] > c; --j) {
            cost[j] = cost[j - 1];
            list.squares[j] = list.squares[j - 1];
        }
        cost[j] = c;
        list.squares[j] = s;
    }
    return list;
}

} // namespace flipdom::fast
