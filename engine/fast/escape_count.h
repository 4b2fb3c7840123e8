#pragma once
// The moves a search makes, counted, and the escape check it owes the game once every
// EscapeInterval moves: at the first place that asks for it after the count has passed a
// multiple of the interval. The routines near the horizon or the last squares, where most moves
// are made, only count: they never reach the hooks, so the browser build's stack switching need
// not instrument them. Their subtrees hold far fewer moves than the interval, so no multiple goes
// without its check, and the checks are as many as if each came at its multiple.

#include <cassert>
#include <cstdint>

#include "engine/hooks.h"

namespace flipdom::fast {
inline namespace FLIPDOM_KERNEL {

class EscapeCount {
  public:
    static constexpr uint64_t EscapeInterval = 4096; // moves between two escape checks

    explicit EscapeCount(EngineHooks& hooks) : hooks_(hooks) {}

    // A move whose escape check is left to the nodes above.
    void countQuietly() { ++moves_; }

    // A move; the game may abandon the search here.
    void count() {
        ++moves_;
        checkIfDue();
    }

    // The escape check, when the count has passed the next multiple of the interval.
    void checkIfDue() {
        if (moves_ < nextCheck_) return;
        nextCheck_ += EscapeInterval;
        assert(moves_ < nextCheck_);
        hooks_.checkEscape();
    }

    uint64_t moves() const { return moves_; }

  private:
    EngineHooks& hooks_;
    uint64_t moves_ = 0;
    uint64_t nextCheck_ = EscapeInterval; // the move count at which the check is due
};

} // namespace FLIPDOM_KERNEL
} // namespace flipdom::fast
