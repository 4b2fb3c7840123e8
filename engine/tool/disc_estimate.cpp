#include "engine/tool/disc_estimate.h"

#include <algorithm>
#include <cmath>

namespace flipdom::tool {

// Made by `build/flipdom-fit-discs --games 2000 --seed 1` (tools/fit_discs/); see HACKING.md.
const DiscFit FittedDiscs{-10.098145, 0.027930};

double expectedDiscs(int score, int empties, const DiscFit& fit) {
    const double k = std::exp(fit.c0 + fit.c1 * empties);
    return std::clamp(64 * std::tanh(k * score), -64.0, 64.0);
}

} // namespace flipdom::tool
