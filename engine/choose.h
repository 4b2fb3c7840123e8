#pragma once
// The computer's turn between the "Thinking...." line and the playing of its move: which
// source answers (book, search or solver), the random weights of the lower levels, and the
// overrides of the answer.

#include <cstdint>

#include "board/count_and_list.h"
#include "engine/book.h"
#include "engine/evaluate.h"
#include "engine/hooks.h"
#include "engine/player.h"

namespace flipdom {

// Uniform reals in [0, 1), reseeded from a real (the time of day in the game).
class UniformSource {
  public:
    virtual ~UniformSource() = default;
    virtual void reseed(double seed) = 0;
    virtual double next() = 0;
};

struct ComputerTurnInputs {
    const Board& board;
    int16_t sideToMove;
    const EmptySquares& empties;
    int16_t searchDepth;
    int16_t displayMode;
    int16_t masterLevel;
    int16_t levelCode; // 2 Novice, 1 Intermediate, 0 Master
    int16_t endgameThreshold;
    int16_t showThoughts;
    const OpeningBook& book;
    const CSquareTable& cSquares;
};

// The game state the turn reads and writes.
struct ComputerTurnState {
    int16_t bookActive = 1;
    int16_t bookColumn = 0;
    EvalWeights weights{1, 1, 1, 1, 1};
    int16_t passCode = 0;
    int16_t moveRow = 0;
    int16_t moveCol = 0;
};

enum class MoveSource { None, Book, Search, Solve };

// Book gate and lookup (a reply that is no legal move counts as a miss), weights (reseeding
// `random` from secondsNow), search or solver (those of `player`), the passCode override and the
// last-square walk. Leaves passCode 2 when the game is over; the caller plays the move, charges
// the clock and hands the turn over.
MoveSource chooseComputerMove(const ComputerTurnInputs& in, ComputerTurnState& state,
                              UniformSource& random, double secondsNow, EngineHooks& hooks,
                              const Player& player);

} // namespace flipdom
