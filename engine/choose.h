#pragma once
// The computer's turn between the "Thinking...." line and the playing of its move: which
// source answers (book, search or solver), the random weights of the lower levels, and the
// overrides of the answer.

#include <cstdint>

#include "engine/book.h"
#include "engine/player.h"

namespace flipdom {

// Uniform reals in [0, 1), reseeded from a real (the time of day in the game).
class UniformSource {
  public:
    virtual ~UniformSource() = default;
    virtual void reseed(double seed) = 0;
    virtual double next() = 0;
};

// One turn of the computer, with what lives from turn to turn as it stands before it.
struct ComputerTurnRequest {
    // The position and how to think about it; its weights and passCode are the game's before
    // the turn.
    EngineRequest engine;
    const OpeningBook& book;
    Level level = Level::Master;
    bool keepWeights = false;    // play the weights given at every level instead of drawing them
    int endgameThreshold = 0;    // the solver answers at this many empty squares or fewer (<= 15)
    double secondsNow = 0;       // the clock, which seeds the drawing of the weights
    BookProgress bookProgress{}; // before this turn
};

enum class MoveSource { None, Book, Search, Solve };

struct ComputerTurnResult {
    MoveSource source = MoveSource::None;
    // The square to play; none when there is none, the column then as the turn left it (the
    // game's cursor starts from it).
    Square move{};
    PassCode passCode = PassCode::None; // NeitherSideCanMove: the game is over
    EngineResult answer{};              // the search's or the solver's own, when one ran
    // For the next turn.
    EvalWeights weights{1, 1, 1, 1, 1};
    BookProgress bookProgress{};
};

// Book gate and lookup (a reply that is no legal move counts as a miss), weights (reseeding
// `random` from the clock), search or solver (those of `player`), the passCode override and the
// last-square walk. The caller plays the move, charges the clock and hands the turn over.
ComputerTurnResult chooseComputerMove(const ComputerTurnRequest& request, Player& player,
                                      EngineHooks& hooks, UniformSource& random);

} // namespace flipdom
