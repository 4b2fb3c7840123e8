#pragma once
// The soak's random choices, all from one seeded generator, so that a seed repeats a soak.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace soak {

class Dice {
  public:
    explicit Dice(uint64_t seed) : engine_(seed) {}

    bool chance(double probability) {
        return std::uniform_real_distribution<double>(0, 1)(engine_) < probability;
    }
    // 0..n-1
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    int between(int low, int high) { return low + below(high - low + 1); }
    double real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    template <typename T> const T& pick(const std::vector<T>& from) {
        return from[below(static_cast<int>(from.size()))];
    }

  private:
    std::mt19937_64 engine_;
};

} // namespace soak
