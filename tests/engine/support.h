#pragma once
// Helpers shared by the engine tests: positions from text, random positions reached by legal
// play, and plain minimax references that the search and the solver must agree with.

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/count_and_list.h"
#include "engine/evaluate.h"

namespace flipdom {

// Squares in failure messages as (row, column).
inline void PrintTo(const Square& s, std::ostream* os) {
    *os << "(" << s.row << ", " << s.col << ")";
}

} // namespace flipdom

namespace flipdom::testing {

Board boardFrom(std::string_view text);   // 64 characters as the tool reads them
Square squareFrom(std::string_view text); // "d3", or "-" for no square (0, 0)
EmptySquares emptiesOf(const Board& board);

// The cases of a data file: each line that is neither blank nor a "#" comment, split into words.
std::vector<std::vector<std::string>> readCases(std::string_view fileName);
const BuiltInTables& tables();

// A position reached from the start by random legal moves, with `empties` empty squares and
// a game that is not yet over; the side to move is returned in `side`.
Board randomPosition(std::mt19937& random, int empties, Side& side);

// The board with every disc turned to the other colour.
Board swappedColours(const Board& board);

// The board seen under one of the eight symmetries of the square (0 is the identity).
Board transformed(const Board& board, int symmetry);

// What the search and the solver should answer, from a full minimax without pruning. The
// move is the first best one in square order, (0, 0) when the side has none; passCode is 1
// when the opponent has no move after it, 2 when neither side can move.
struct Answer {
    Square move;
    int value = 0;
    int passCode = 0;
};
Answer referenceSearch(const Board& board, Side side, int depth, const EvalWeights& weights);
Answer referenceSolve(const Board& board, Side side);

} // namespace flipdom::testing
