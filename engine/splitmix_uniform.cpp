#include "engine/splitmix_uniform.h"

#include <bit>

namespace flipdom {

void SplitMixUniform::reseed(double seed) {
    state_ = std::bit_cast<uint64_t>(seed);
}

double SplitMixUniform::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

} // namespace flipdom
