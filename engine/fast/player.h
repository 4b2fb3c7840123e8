#pragma once
// The fast player as the game and the tool hold it: one build of the search code and the
// transposition memory every search and solve of this player reuses. Making one sets the
// memory up, so that no search or solve timed afterwards pays for it; each player is used by
// one thread at a time.

#include "engine/fast/kernel.h"
#include "engine/fast/memory.h"
#include "engine/player.h"

namespace flipdom::fast {

class FastPlayer final : public Player {
  public:
    explicit FastPlayer(KernelChoice choice = KernelChoice::Best) : kernel_(kernelFor(choice)) {}

    int16_t evaluate(const Board& position, Side side, int emptyCount, const EvalWeights& weights,
                     const CSquareTable& cSquares) const override {
        return kernel_.evaluate(position, side, emptyCount, weights, cSquares);
    }
    EngineResult search(const EngineRequest& request, EngineHooks& hooks) override {
        return kernel_.search(request, table_.memory(), hooks);
    }
    EngineResult solve(const EngineRequest& request, EngineHooks& hooks) override {
        return kernel_.solve(request, table_.memory(), hooks);
    }
    const Kernel& kernel() const { return kernel_; }

  private:
    const Kernel& kernel_;
    TableStorage table_;
};

} // namespace flipdom::fast
