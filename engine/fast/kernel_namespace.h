#pragma once
// The search code of the fast player is built twice from the same sources: once for every
// x86-64 processor, and once for those with AVX2 and BMI2 (with the LZCNT and POPCNT that
// every such processor has); the program picks one at start-up (kernel.h). Each build puts
// its code in a namespace of its own, which every header and source of the search code opens
// inline, so that two builds of a function never share a name and the linker cannot hand one
// build's copy to the other.

#if defined(FLIPDOM_KERNEL_AVX2)
#define FLIPDOM_KERNEL avx2
#define FLIPDOM_KERNEL_ENTRIES avx2Kernel // the function that hands out this build (kernel.h)
#else
#define FLIPDOM_KERNEL baseline
#define FLIPDOM_KERNEL_ENTRIES baselineKernel
#endif
