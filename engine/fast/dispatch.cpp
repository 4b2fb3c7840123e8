#include "engine/fast/kernel.h"
#include "engine/fast/perft.h"

namespace flipdom::fast {

// The AVX2 build also uses BMI1, BMI2, LZCNT and POPCNT; every processor with AVX2 and BMI2
// has the other three.
const Kernel& bestKernel() {
#if defined(FLIPDOM_HAVE_AVX2_KERNEL)
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                             __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    if (avx2) return avx2Kernel();
#endif
    return baselineKernel();
}

const Kernel& kernelFor(KernelChoice choice) {
    return choice == KernelChoice::Best ? bestKernel() : baselineKernel();
}

uint64_t perft(const Board& board, Side side, int depth) {
    return bestKernel().perft(board, side, depth);
}

} // namespace flipdom::fast
