/*
 * Plays games of random legal moves from the initial position and records the board before each
 * turn, then lets callers pick positions by their number of empty squares. One generator runs
 * through all the games of a call, so with the same seed a shorter run yields the first games of a
 * longer one.
 */
#include "random_games.h"

#include <random>

#include "board/legal.h"
#include "board/play_move.h"
#include "board/tables.h"

namespace flipdom::testing_support {
namespace {

struct NoDrawing : SquareDrawer {
    void drawSquare(int, int, int16_t) override {}
};

int emptiesOf(const Board& b) {
    int n = 0;
    for (int16_t cell : b.cells) n += cell == Empty;
    return n;
}

} // namespace

std::vector<GamePosition> randomGamePositions(uint32_t seed, int games) {
    std::mt19937 random(seed); // its output is fixed by the standard; plain modulo keeps it so
    std::vector<GamePosition> positions;
    NoDrawing quiet;
    for (int g = 0; g < games; ++g) {
        Board board = loadBuiltInTables().initialPosition;
        int16_t side = BlackDisc;
        for (;;) {
            // Recording comes before the search for moves, so a passing side and the finished
            // board get their entry too.
            positions.push_back({board, side, emptiesOf(board)});
            std::vector<Square> moves;
            // The draw below picks by index, so the positions for a seed depend on this row-by-row
            // order.
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c)
                    if (board.at(r, c) == Empty && isLegalMove(board, r, c, side))
                        moves.push_back({static_cast<int16_t>(r), static_cast<int16_t>(c)});
            if (moves.empty()) {
                // A pass takes no random draw; just the side changes.
                if (!hasLegalMove(board, static_cast<int16_t>(-side))) break; // game over
            } else {
                Square m = moves[random() % moves.size()];
                PlayMove(board, m.row, m.col, side, quiet);
            }
            side = static_cast<int16_t>(-side);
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

} // namespace flipdom::testing_support
