#pragma once
// The candidate moves of the search and the solver, EmptySquares, as bit indices: the order in
// which the reference tries them decides between equal values, so the fast player keeps it
// wherever an answer depends on it.

#include <array>

#include "board/count_and_list.h"
#include "engine/fast/bitboard.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

struct Candidates {
    std::array<int8_t, 65> square{}; // entry k (1..count): the square of EmptySquares entry k
    int count = 0;
    Bitboard mask = 0; // every listed square
};

Candidates candidatesOf(const EmptySquares& empties);

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
