// The build of the search code for every x86-64 processor gives the same answers as the one
// the processor runs by choice.

#include <gtest/gtest.h>

#include "board/tables.h"
#include "engine/fast/bench.h"
#include "engine/fast/kernel.h"
#include "engine/fast/player.h"

using namespace flipdom;

namespace {

TEST(FastKernels, BaselineBuildGivesTheRecordedAnswers) {
    fast::FastPlayer baseline(fast::KernelChoice::Baseline);
    EXPECT_EQ(&baseline.kernel(), &fast::baselineKernel());
    EXPECT_EQ(fast::runBench(baseline).signature, fast::RecordedBenchSignature);
    EXPECT_EQ(fast::baselineKernel().perft(loadBuiltInTables().initialPosition, Side::Black, 8),
              390216u);
}

// A player made with the default choice runs the fastest build the processor offers.
TEST(FastKernels, PlayerUsesTheBestBuildByDefault) {
    EXPECT_EQ(&fast::FastPlayer().kernel(), &fast::bestKernel());
}

} // namespace
