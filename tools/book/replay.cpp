#include "tools/book/replay.h"

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"

namespace flipdom::book {
namespace {

// The builder plays moves on boards that are never shown.
class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, Disc) override {}
};

std::string sideName(Side side) {
    return side == Side::Black ? "Black" : "White";
}

} // namespace

std::vector<LinePosition> replayLine(const OpeningLine& line, const Board& start) {
    std::vector<LinePosition> positions;
    Board board = start;
    Side side = Side::Black;
    NoDrawing quiet;
    for (size_t i = 0; i < line.moves.size(); ++i) {
        const Square move = line.moves[i];
        const std::string where =
            lineLabel(line) + ": move " + std::to_string(i + 1) + " " + squareText(move);
        if (!hasLegalMove(board, side)) {
            throw BadLine(where + ": " + sideName(side) +
                          " has no legal move there and would have to pass; book lines never pass");
        }
        if (!isLegalMove(board, move.row, move.col, side))
            throw BadLine(where + " is not a legal move for " + sideName(side));
        positions.push_back({board, side, move, static_cast<int>(i + 1)});
        PlayMove(board, move.row, move.col, side, quiet);
        side = opponentOf(side);
    }
    return positions;
}

} // namespace flipdom::book
