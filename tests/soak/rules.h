#pragma once
// The rules as the soak checks the game against them: legal moves and their outcome.

#include <vector>

#include "board/board.h"

namespace soak {

std::vector<flipdom::Square> legalMoves(const flipdom::Board& board, flipdom::Side side);

// The board after `side` plays the legal move `move`.
flipdom::Board played(flipdom::Board board, flipdom::Square move, flipdom::Side side);

int discs(const flipdom::Board& board, flipdom::Disc content);
int discs(const flipdom::Board& board, flipdom::Side side);

// Neither side can move, or the board is full.
bool gameIsOver(const flipdom::Board& board);

} // namespace soak
