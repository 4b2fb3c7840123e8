#include "engine/fast/evaluate.h"
#include "engine/fast/kernel.h"
#include "engine/fast/perft.h"
#include "engine/fast/search.h"
#include "engine/fast/solve.h"

namespace flipdom::fast {
namespace {

// The fastest build this processor runs. The AVX2 build also uses BMI1, BMI2, LZCNT and
// POPCNT; every processor with AVX2 and BMI2 has the other three.
const Kernel& bestKernel() {
#if defined(FLIPDOM_HAVE_AVX2_KERNEL)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
        __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt"))
        return avx2Kernel();
#endif
    return baselineKernel();
}

const Kernel*& chosenKernel() {
    static const Kernel* chosen = &bestKernel();
    return chosen;
}

} // namespace

const Kernel& activeKernel() {
    return *chosenKernel();
}

void useKernel(KernelChoice choice) {
    chosenKernel() = choice == KernelChoice::Best ? &bestKernel() : &baselineKernel();
}

int16_t evaluatePosition(const Board& position, Side side, int emptyCount,
                         const EvalWeights& weights, const CSquareTable& cSquares) {
    return activeKernel().evaluate(position, side, emptyCount, weights, cSquares);
}

EngineResult searchMove(const EngineRequest& request, EngineHooks& hooks) {
    return activeKernel().search(request, hooks);
}

EngineResult solveEndgame(const EngineRequest& request, EngineHooks& hooks) {
    return activeKernel().solve(request, hooks);
}

uint64_t perft(const Board& board, Side side, int depth) {
    return activeKernel().perft(board, side, depth);
}

} // namespace flipdom::fast
