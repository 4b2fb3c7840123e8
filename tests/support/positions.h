#pragma once
// Positions as the tests write them: boards and squares from text, moves played on a copy, the
// built-in tables loaded once, and squares named in failure messages as a player names them.

#include <ostream>
#include <string_view>

#include "board/count_and_list.h"
#include "board/tables.h"

namespace flipdom {

// Squares in failure messages in standard notation: "d3"; "-" for no square, as squareFrom
// reads it. gtest finds this by the namespace of Square, so it lives in flipdom.
void PrintTo(const Square& square, std::ostream* os);

} // namespace flipdom

namespace flipdom::test {

const BuiltInTables& tables();

Board boardFrom(std::string_view text);   // 64 characters as the tool reads them
Square squareFrom(std::string_view text); // "d3", or "-" for NoSquare

// The empty squares in square order, as the search lists its candidates.
EmptySquares emptiesOf(const Board& board);

// The board after `side` plays `move`; a move that is not legal there throws, naming the square.
Board played(const Board& board, Square move, Side side);

} // namespace flipdom::test
