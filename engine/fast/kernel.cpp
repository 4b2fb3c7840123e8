#include "engine/fast/kernel.h"

#include "engine/fast/entries.h"

namespace flipdom::fast {

const Kernel& FLIPDOM_KERNEL_ENTRIES() {
#if defined(FLIPDOM_KERNEL_AVX2)
    static constexpr const char* Name = "avx2-bmi2";
#else
    static constexpr const char* Name = "x86-64";
#endif
    static constexpr Kernel Entries{Name,           &evaluateBoard, &searchFromRoot,
                                    &solveFromRoot, &countLeaves,   &solveDeep};
    return Entries;
}

} // namespace flipdom::fast
