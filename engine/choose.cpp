#include "engine/choose.h"

#include <cassert>
#include <cmath>

#include "board/legal.h"

namespace flipdom {
namespace {

// The lower levels play with weights drawn afresh before every move: Intermediate around
// 5u + 1 (1..6), Novice around 10u - 2 (-2..8), halves going to the even neighbour.
EvalWeights drawnWeights(Level level, UniformSource& random, double secondsNow) {
    random.reseed(secondsNow);
    EvalWeights weights{};
    for (int16_t& w : weights) {
        const double u = random.next();
        const double drawn = level == Level::Intermediate ? 5.0 * u + 1.0 : 10.0 * u - 2.0;
        w = static_cast<int16_t>(std::nearbyint(drawn));
    }
    return weights;
}

// The book's reply for the side to move, or no square. A book made by hand may name an
// occupied square or one that flips nothing. Played, it would overwrite a disc or waste the
// turn; such a reply counts as a miss.
Square bookReply(const ComputerTurnRequest& in) {
    const EngineRequest& at = in.engine;
    const Square reply = lookupBookMove(at.board, in.book, at.side);
    if (!reply.isNone() && !isLegalMove(at.board, reply.row, reply.col, at.side)) return NoSquare;
    return reply;
}

// The move once the search or the solver has answered: theirs when they name one. When they
// name none, the search leaves the move as the book step left it, and so does the solver at the
// end of the game; when the computer must pass, the solver clears it.
Square answeredMove(MoveSource source, const EngineResult& answer, Square standing) {
    if (!answer.move.isNone()) return answer.move;
    const bool cleared =
        source == MoveSource::Solve && answer.passCode != PassCode::NeitherSideCanMove;
    return cleared ? NoSquare : standing;
}

// The game's last square goes to whoever is to move; the walk keeps the last empty square
// met row by row, which with one empty square is that square.
Square lastEmptySquare(const Board& board, Square standing) {
    Square last = standing;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            if (board.at(row, col) == Disc::Empty)
                last = {static_cast<int16_t>(row), static_cast<int16_t>(col)};
    return last;
}

} // namespace

ComputerTurnResult chooseComputerMove(const ComputerTurnRequest& in, Player& player,
                                      EngineHooks& hooks, UniformSource& random) {
    const int emptyCount = in.engine.empties.count;
    assert(in.endgameThreshold <= SolverCapacity);
    ComputerTurnResult turn{.passCode = in.engine.passCode,
                            .weights = in.engine.weights,
                            .bookProgress = in.bookProgress};
    BookProgress& book = turn.bookProgress;
    if (emptyCount < 40 || in.level != Level::Master) book.open = false;
    Square reply = NoSquare;
    if (book.open) {
        reply = bookReply(in);
        book = {.open = !reply.isNone(), .column = reply.col};
        if (book.open) turn.source = MoveSource::Book;
    }
    turn.move = book.open ? reply : Square{0, book.column};
    if (in.level != Level::Master && !in.keepWeights)
        turn.weights = drawnWeights(in.level, random, in.secondsNow);

    EngineRequest ask = in.engine;
    ask.weights = turn.weights;
    if (!book.open && in.endgameThreshold < emptyCount) {
        turn.source = MoveSource::Search;
        turn.answer = player.search(ask, hooks);
    }
    if (emptyCount <= in.endgameThreshold && emptyCount > 0) {
        turn.source = MoveSource::Solve;
        turn.answer = player.solve(ask, hooks);
    }
    if (turn.source == MoveSource::Search || turn.source == MoveSource::Solve) {
        turn.passCode = turn.answer.passCode;
        turn.move = answeredMove(turn.source, turn.answer, turn.move);
    }
    if (turn.passCode == PassCode::HumanMustPass && turn.move.isNone())
        turn.passCode = PassCode::None;
    if (emptyCount <= 1) turn.move = lastEmptySquare(in.engine.board, turn.move);
    return turn;
}

} // namespace flipdom
