// SplitMix64 against the published generator's first outputs, and the reals it makes.

#include "random/splitmix64.h"

#include <gtest/gtest.h>

namespace {

// The first outputs of the reference splitmix64.c from a state of 0: a wrong constant or shift
// changes every one of them.
TEST(SplitMix64, MatchesTheReferenceGenerator) {
    uint64_t state = 0;
    EXPECT_EQ(splitmix::next(state), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(splitmix::next(state), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(splitmix::next(state), 0x06C45D188009454FULL);
    EXPECT_EQ(state, 3 * 0x9E3779B97F4A7C15ULL);
}

// The reals stay in [0, 1): the lowest output gives 0, the highest the last real below 1.
TEST(SplitMix64, RealsFillTheUnitIntervalWithoutReachingOne) {
    EXPECT_EQ(splitmix::unitReal(0), 0.0);
    EXPECT_EQ(splitmix::unitReal(~0ULL), 1.0 - 0x1.0p-53);
    EXPECT_EQ(splitmix::unitReal(1ULL << 63), 0.5);
}

} // namespace
