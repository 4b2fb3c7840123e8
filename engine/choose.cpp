#include "engine/choose.h"

#include <cmath>

#include "board/legal.h"

namespace flipdom {
namespace {

// The lower levels play with weights drawn afresh before every move: Intermediate around
// 5u + 1 (1..6), Novice around 10u - 2 (-2..8), halves going to the even neighbour.
void drawWeights(int16_t levelCode, EvalWeights& weights, UniformSource& random,
                 double secondsNow) {
    random.reseed(secondsNow);
    for (int16_t& w : weights) {
        const double u = random.next();
        const double drawn = levelCode == 1 ? 5.0 * u + 1.0 : 10.0 * u - 2.0;
        w = static_cast<int16_t>(std::nearbyint(drawn));
    }
}

// The game's last square goes to whoever is to move; the walk keeps the last empty square
// met row by row, which with one empty square is that square.
void takeLastSquare(const Board& board, ComputerTurnState& state) {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            if (board.at(row, col) != Empty) continue;
            state.moveRow = static_cast<int16_t>(row);
            state.moveCol = static_cast<int16_t>(col);
        }
    }
}

} // namespace

MoveSource chooseComputerMove(const ComputerTurnInputs& in, ComputerTurnState& state,
                              UniformSource& random, double secondsNow, EngineHooks& hooks,
                              const Player& player) {
    const int16_t emptyCount = in.empties.count;
    MoveSource source = MoveSource::None;
    if (emptyCount < 40 || in.masterLevel == 0) state.bookActive = 0;
    if (state.bookActive != 0) {
        Square reply = lookupBookMove(in.board, in.book, in.sideToMove);
        // A book made by hand may name an occupied square or one that flips nothing. Played, it
        // would overwrite a disc or waste the turn; such a reply counts as a miss.
        if (reply.row != 0 && !isLegalMove(in.board, reply.row, reply.col, in.sideToMove))
            reply = {};
        state.bookActive = reply.row;
        state.bookColumn = reply.col;
        if (reply.row != 0) source = MoveSource::Book;
    }
    state.moveRow = state.bookActive;
    state.moveCol = state.bookColumn;
    if (in.levelCode != 0) drawWeights(in.levelCode, state.weights, random, secondsNow);
    if (state.bookActive == 0 && in.endgameThreshold < emptyCount) {
        player.search(in.displayMode, state.passCode, in.board, in.sideToMove, state.moveRow,
                      state.moveCol, in.empties, in.cSquares, in.searchDepth, state.weights,
                      in.showThoughts, hooks);
        source = MoveSource::Search;
    }
    if (emptyCount <= in.endgameThreshold && emptyCount > 0) {
        player.solve(in.displayMode, state.passCode, in.board, in.sideToMove, state.moveRow,
                     state.moveCol, in.empties, in.searchDepth, in.showThoughts, hooks);
        source = MoveSource::Solve;
    }
    if (state.passCode == 1 && state.moveRow == 0) state.passCode = 0;
    if (emptyCount <= 1) takeLastSquare(in.board, state);
    return source;
}

} // namespace flipdom
