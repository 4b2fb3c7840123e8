#pragma once
// The computer player's front door: one request in and one result out, the same for the search
// and the endgame solver, and for the reference and the fast player.

#include <array>
#include <cstdint>

#include "board/count_and_list.h"
#include "engine/types.h"

namespace flipdom {

constexpr int SolverCapacity = 15; // the most empty squares the endgame solver takes on

struct EngineRequest {
    Board board;
    Side side = Side::Black; // to move
    EmptySquares empties{};  // the candidate moves; of equally good ones the first listed wins
    CSquareTable cSquares{}; // for the evaluation
    int searchDepth = 2;     // plies searched (2..60); for the solver, the height of its notice
    EvalWeights weights{1, 1, 1, 1, 1};
    // The pass code as it stands before the answer, kept by an answer that decides none: the
    // solver filling the one square left, a depth outside the search's frames.
    PassCode passCode = PassCode::None;
};

struct EngineResult {
    Square move{}; // NoSquare when there is none (the side passes, or the game is over)
    // The search: the value of the move for the side to move (-30000 when it has none). The
    // solver: the final disc difference for the side to move with best play by both sides.
    int16_t value = 0;
    PassCode passCode = PassCode::None;
    PrincipalLine line{}; // the search's line below the move; all 0 from the solver
    uint64_t nodes = 0;   // the moves the player made to find the answer
};

// Whether the candidates of a request are empty squares of its board, at most one entry each,
// as countAndList lists them. Both players assert it on every request they answer.
inline bool candidatesAreEmpty(const EngineRequest& request) {
    const EmptySquares& e = request.empties;
    if (e.count < 0 || e.count > 64) return false;
    std::array<bool, 64> listed{};
    for (int k = 1; k <= e.count; ++k) {
        if (!onBoard(e.row[k], e.col[k]) || request.board.at(e.row[k], e.col[k]) != Disc::Empty)
            return false;
        bool& seen = listed[(e.row[k] - 1) * 8 + (e.col[k] - 1)];
        if (seen) return false;
        seen = true;
    }
    return true;
}

// A request for `board` with `side` to move: every empty square as a candidate, in the
// computer's square order, and the C-squares of the built-in tables; the rest as declared.
inline EngineRequest requestFor(const Board& board, Side side, const BuiltInTables& tables) {
    EngineRequest request{.board = board, .side = side, .cSquares = tables.cSquares};
    countAndList(board, tables.squareOrder, request.empties);
    return request;
}

} // namespace flipdom
