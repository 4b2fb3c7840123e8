#include "records/replay.h"

#include <cassert>

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"

namespace flipdom::records {
namespace {

std::string sideName(Side side) {
    return side == Side::Black ? "Black" : "White";
}

} // namespace

bool gameOver(const Board& board) {
    return !hasLegalMove(board, Side::Black) && !hasLegalMove(board, Side::White);
}

std::optional<std::string> moveProblem(const GamePosition& at, Side side, Square square) {
    if (gameOver(at.board)) return "the game is already over";
    if (side != at.side && hasLegalMove(at.board, at.side))
        return sideName(at.side) + " is to move, not " + sideName(side);
    if (square.isNone()) {
        if (hasLegalMove(at.board, side)) return sideName(side) + " has a legal move";
        return std::nullopt;
    }
    if (!onBoard(square.row, square.col)) return "not a square of the board";
    if (at.board.at(square.row, square.col) != Disc::Empty) return "the square is taken";
    if (!isLegalMove(at.board, square.row, square.col, side))
        return "it flips nothing for " + sideName(side);
    return std::nullopt;
}

GamePosition afterMove(const GamePosition& at, Side side, Square square) {
    if (square.isNone()) return {at.board, opponentOf(side)};
    const std::optional<Board> after = boardAfterMove(at.board, square.row, square.col, side);
    assert(after);
    return {*after, opponentOf(side)};
}

GamePosition withImpliedPass(const GamePosition& at) {
    if (hasLegalMove(at.board, at.side) || !hasLegalMove(at.board, opponentOf(at.side))) return at;
    return {at.board, opponentOf(at.side)};
}

std::variant<Replay, std::string> replayGame(GameRecord& game) {
    Replay replay;
    GamePosition at{game.start, game.startSide};
    std::vector<RecordedMove> moves;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const RecordedMove& move = game.moves[i];
        if (auto problem = moveProblem(at, move.side, move.square))
            return "move " + std::to_string(i + 1) + " " +
                   (move.side == Side::Black ? "B[" : "W[") + moveText(move.square) +
                   "]: " + *problem;
        if (move.side != at.side) {
            replay.positions.push_back(at);
            moves.push_back({at.side, NoSquare, std::nullopt});
            at = afterMove(at, at.side, NoSquare);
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
    return square.isNone() ? "PA" : squareText(square);
}

} // namespace flipdom::records
