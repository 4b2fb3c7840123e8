#pragma once
// The one door through which the tool's analysis and NBoard mode ask the computer player: a
// question in (a position, the search depth, where the solver takes over, the book), an answer
// out (the move, its value, the principal line, the work done).

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "engine/book.h"
#include "engine/fast/exact_solve.h"
#include "engine/types.h"

namespace flipdom::tool {

enum class Source { Book, Search, Solve, Pass, GameOver };

struct Question {
    Board board;
    Side side = Side::Black; // to move
    int depth = 4;           // plies of the search, 2..60
    // The solver answers at this many empty squares or fewer: with the game's move, within the
    // game's solver's reach (15), and beyond it only where the world's move is asked for.
    int exactFrom = 0;
    const OpeningBook* book = nullptr; // consulted while at least 40 squares are empty
    // Within the solver's reach, the move by the world's count instead of the game's (the
    // value is always the world's).
    bool worldMove = false;
    // The tool's solver beyond 15 empty squares: its threads, its table and its time limit. A
    // solve that runs out of time leaves the answer to the search.
    fast::ExactOptions solver;
};

struct Answer {
    Source source = Source::GameOver;
    Square move;        // row 0: none (the side passes, or the game is over)
    int value = 0;      // for the side to move: a search value or, exact, the final disc
                        // difference by the world's count with the best play by that count
                        // (world_solve.h); 0 for a book move
    bool exact = false; // the value is the solver's, or a finished game's within its reach
    // HumanMustPass: the opponent must pass after the move; NeitherSideCanMove: the game is over.
    PassCode passCode = PassCode::None;
    std::vector<Square> line; // the principal line from the move on, a pass as row 0
    uint64_t nodes = 0;
};

// The computer player's answer, chosen as the game's computer chooses it: the book first,
// then the search or, within exactFrom, the solver, each side assumed to play its best. A side
// without a legal move passes and the value is that of the opponent's answer, seen from the
// side. Two departures from the game, which the tool's users never want: a book reply that is
// not a legal move counts as a miss, and the book is asked afresh at every question.
Answer askComputer(const Question& question);

// The Master level at `depth`, as in the game: the solver from depth + 6 empty squares, its
// move the game's.
Question masterQuestion(const Board& board, Side side, int depth, const OpeningBook* book);

} // namespace flipdom::tool
