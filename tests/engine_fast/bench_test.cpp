#include <gtest/gtest.h>

#include "engine/fast/bench.h"
#include "engine/fast/player.h"

using namespace flipdom;

namespace {

// The fast player's answers on the bench positions are the recorded ones; the last line sums
// them up with the same signature.
TEST(Bench, FastPlayerGivesTheRecordedSignature) {
    fast::BenchResult r = fast::runBench(fast::fastPlayer());
    EXPECT_EQ(r.signature, fast::RecordedBenchSignature);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.lines.back().starts_with("bench: " + std::to_string(r.nodes) + " nodes "));
    EXPECT_TRUE(r.lines.back().ends_with(" ms 34703879420f38af"));
}

} // namespace
