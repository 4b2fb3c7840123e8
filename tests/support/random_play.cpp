#include "tests/support/random_play.h"

#include "board/legal.h"
#include "tests/support/positions.h"

namespace flipdom::test {
namespace {

// The legal moves of `side`, in square order.
std::vector<Square> movesInSquareOrder(const Board& board, Side side) {
    std::vector<Square> moves;
    for (Square s : tables().squareOrder)
        if (isLegalMove(board, s.row, s.col, side)) moves.push_back(s);
    return moves;
}

// The legal moves of `side`, row after row.
std::vector<Square> movesByRows(const Board& board, Side side) {
    std::vector<Square> moves;
    for (int16_t r = 1; r <= 8; ++r)
        for (int16_t c = 1; c <= 8; ++c)
            if (isLegalMove(board, r, c, side)) moves.push_back({r, c});
    return moves;
}

} // namespace

GamePosition randomPosition(std::mt19937& random, int empties) {
    for (;;) {
        Board board = tables().initialPosition;
        Side mover = Side::Black;
        int left = 60;
        while (left > empties) {
            const std::vector<Square> moves = movesInSquareOrder(board, mover);
            if (moves.empty()) {
                if (!hasLegalMove(board, opponentOf(mover))) break;
                mover = opponentOf(mover);
                continue;
            }
            board = played(board, moves[random() % moves.size()], mover);
            mover = opponentOf(mover);
            --left;
        }
        if (left == empties &&
            (hasLegalMove(board, mover) || hasLegalMove(board, opponentOf(mover)))) {
            return {board, mover, empties};
        }
    }
}

std::vector<GamePosition> randomGamePositions(uint32_t seed, int games) {
    std::mt19937 random(seed);
    std::vector<GamePosition> positions;
    for (int g = 0; g < games; ++g) {
        Board board = tables().initialPosition;
        Side side = Side::Black;
        for (;;) {
            positions.push_back({board, side, emptiesOf(board).count});
            const std::vector<Square> moves = movesByRows(board, side);
            if (moves.empty()) {
                if (!hasLegalMove(board, opponentOf(side))) break; // game over
            } else {
                board = played(board, moves[random() % moves.size()], side);
            }
            side = opponentOf(side);
        }
    }
    return positions;
}

std::vector<GamePosition> withEmpties(const std::vector<GamePosition>& pool, int fewest, int most) {
    std::vector<GamePosition> chosen;
    for (const GamePosition& p : pool)
        if (p.empties >= fewest && p.empties <= most) chosen.push_back(p);
    return chosen;
}

} // namespace flipdom::test
