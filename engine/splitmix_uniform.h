#pragma once
// A small seeded generator of uniform reals for the weights of the lower levels, for the
// engine tool and the tests (the game uses the PC's own generator).

#include <cstdint>

#include "engine/choose.h"

namespace flipdom {

// splitmix64 over a 64-bit state. reseed takes the seed's bit pattern as the state, so every
// real seed, the time of day included, gives its own sequence; next turns the top 53 bits of
// each output into a real in [0, 1).
class SplitMixUniform : public UniformSource {
  public:
    explicit SplitMixUniform(double seed = 0.0) { reseed(seed); }
    void reseed(double seed) override;
    double next() override;

  private:
    uint64_t state_ = 0;
};

} // namespace flipdom
