#pragma once
// The rules as the soak checks the game against them: legal moves and their outcome.

#include <vector>

#include "board/board.h"

namespace soak {

std::vector<flipdom::Square> legalMoves(const flipdom::Board& board, int16_t side);

// The board after `side` plays the legal move `move`.
flipdom::Board played(flipdom::Board board, flipdom::Square move, int16_t side);

int discs(const flipdom::Board& board, int16_t colour);

// Neither side can move, or the board is full.
bool gameIsOver(const flipdom::Board& board);

} // namespace soak
