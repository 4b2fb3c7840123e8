#include "records/replay.h"

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"

namespace flipdom::records {
namespace {

// Plays a move without drawing it.
class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, int16_t) override {}
};

std::string sideName(int16_t side) {
    return side == Black ? "Black" : "White";
}

} // namespace

bool gameOver(const Board& board) {
    return !hasLegalMove(board, Black) && !hasLegalMove(board, White);
}

std::optional<std::string> moveProblem(const GamePosition& at, int16_t side, Square square) {
    if (gameOver(at.board)) return "the game is already over";
    if (side != at.side && hasLegalMove(at.board, at.side))
        return sideName(at.side) + " is to move, not " + sideName(side);
    const bool canMove = hasLegalMove(at.board, side);
    if (square.row == 0)
        return canMove ? std::optional<std::string>(sideName(side) + " has a legal move")
                       : std::nullopt;
    if (!onBoard(square.row, square.col)) return "not a square of the board";
    if (at.board.at(square.row, square.col) != Empty) return "the square is taken";
    if (!isLegalMove(at.board, square.row, square.col, side))
        return "it flips nothing for " + sideName(side);
    return std::nullopt;
}

GamePosition afterMove(const GamePosition& at, int16_t side, Square square) {
    GamePosition next{at.board, static_cast<int16_t>(-side)};
    NoDrawing none;
    if (square.row != 0) PlayMove(next.board, square.row, square.col, side, none);
    return next;
}

GamePosition withImpliedPass(const GamePosition& at) {
    if (hasLegalMove(at.board, at.side) || !hasLegalMove(at.board, static_cast<int16_t>(-at.side)))
        return at;
    return {at.board, static_cast<int16_t>(-at.side)};
}

std::variant<Replay, std::string> replayGame(GameRecord& game) {
    Replay replay;
    GamePosition at{game.start, game.startSide};
    std::vector<RecordedMove> moves;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const RecordedMove& move = game.moves[i];
        if (auto problem = moveProblem(at, move.side, move.square))
            return "move " + std::to_string(i + 1) + " " + (move.side == Black ? "B[" : "W[") +
                   moveText(move.square) + "]: " + *problem;
        if (move.side != at.side) {
            replay.positions.push_back(at);
            moves.push_back({at.side, {}, std::nullopt});
            at = afterMove(at, at.side, {});
        }
        replay.positions.push_back(at);
        moves.push_back(move);
        at = afterMove(at, move.side, move.square);
    }
    replay.positions.push_back(at);
    game.moves = std::move(moves);
    return replay;
}

std::string moveText(Square square) {
    return square.row == 0 ? "PA" : squareText(square);
}

} // namespace flipdom::records
