#pragma once
// SplitMix64 (Steele, Lea and Flood): a 64-bit state stepped by the golden ratio and stirred,
// so that nearby states, such as the bit patterns of seeds a fraction of a second apart, give
// unrelated outputs. The PC's random numbers and the engine tool's seeded weights both draw
// from it.

#include <cstdint>

namespace splitmix {

// Steps the state and returns its stirred output.
constexpr uint64_t next(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The top 53 bits of an output as a real in [0, 1).
constexpr double unitReal(uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

} // namespace splitmix
