#pragma once
// Where a move lands, as a part of its cost in the order of moves (the cheapest tried first):
// less for a corner, which is usually good to take, more for the squares next to one.

#include <array>
#include <cstdint>

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

constexpr std::array<int8_t, 64> SquareCost{-8, 3, 0, 0, 0, 0, 3, -8, //
                                            3,  4, 1, 1, 1, 1, 4, 3,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            0,  1, 0, 0, 0, 0, 1, 0,  //
                                            3,  4, 1, 1, 1, 1, 4, 3,  //
                                            -8, 3, 0, 0, 0, 0, 3, -8};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
