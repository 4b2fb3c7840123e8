#include "engine/splitmix_uniform.h"

#include <bit>

#include "random/splitmix64.h"

namespace flipdom {

void SplitMixUniform::reseed(double seed) {
    state_ = std::bit_cast<uint64_t>(seed);
}

double SplitMixUniform::next() {
    return splitmix::unitReal(splitmix::next(state_));
}

} // namespace flipdom
