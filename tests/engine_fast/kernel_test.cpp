// The build of the search code for every x86-64 processor gives the same answers as the one
// the processor runs by choice.

#include <gtest/gtest.h>

#include "board/tables.h"
#include "engine/fast/bench.h"
#include "engine/fast/kernel.h"
#include "engine/fast/perft.h"
#include "engine/fast/player.h"

using namespace flipdom;

namespace {

// Goes back to the processor's choice however the test ends.
struct BaselineKernel {
    BaselineKernel() { fast::useKernel(fast::KernelChoice::Baseline); }
    ~BaselineKernel() { fast::useKernel(fast::KernelChoice::Best); }
};

TEST(FastKernels, BaselineBuildGivesTheRecordedAnswers) {
    const BaselineKernel baseline;
    EXPECT_EQ(&fast::activeKernel(), &fast::baselineKernel());
    EXPECT_EQ(fast::runBench(fast::fastPlayer()).signature, fast::RecordedBenchSignature);
    EXPECT_EQ(fast::perft(loadBuiltInTables().initialPosition, Side::Black, 8), 390216u);
}

} // namespace
