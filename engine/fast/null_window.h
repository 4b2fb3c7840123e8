#pragma once
// Exact values from tests of "at least t" alone. A test with a null window (t - 1, t) is the
// cheapest search there is; a search that fails soft returns a bound beyond t when it fails, so
// each test moves one end of the interval known to hold the value onto that bound, and the
// next test is made there (MTD(f)). The transposition memory carries what each test learnt
// into the next.

#include "engine/fast/kernel_namespace.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

// The value v in [lowest, beta - 1] that `test` pins down, starting at `guess`: test(t)
// returns a bound of v, at least t when v >= t and below t otherwise.
template <class Test> int valueByTests(int lowest, int beta, int guess, Test test) {
    int lower = lowest, upper = beta - 1;
    guess = guess < lower ? lower : guess > upper ? upper : guess;
    while (lower < upper) {
        const int t = guess == lower ? guess + 1 : guess;
        guess = test(t);
        if (guess < t) {
            upper = guess;
        } else {
            lower = guess;
        }
    }
    return lower;
}

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
