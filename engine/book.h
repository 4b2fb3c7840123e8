#pragma once
// The opening book: positions with the reply to play, read from "open.pos" at every game start
// and looked up under the four symmetries of the starting position.

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "board/board.h"

namespace flipdom {

constexpr int BookRecordBytes = 18;
constexpr int BookCapacity = 200;

struct BookRecord {
    std::array<int16_t, 8> packedRow{}; // each row as base 3, column 1 most significant
    int16_t moveCode = 0;               // +-(10 * row + column); positive when White is to move
};

struct OpeningBook {
    int16_t bookCount = 0;
    std::array<BookRecord, BookCapacity> entries{}; // entry i of the file is entries[i - 1]
};

// How far the computer has followed the book in this game: whether the book is still asked
// (closed by a miss, a lower level or fewer than 40 empty squares, open again in a new game), and
// the column of its last reply (0 after a miss). The column outlives the book: when no move
// replaces it, the computer's turn leaves it for the human's cursor, in this game and, as a new
// game opens the book again, the next.
struct BookProgress {
    bool open = true;
    int16_t column = 0;
};

// Reads record n (1-based) of the book file into the bytes given; bytes past the end of the
// file keep what they held.
using RecordReader = std::function<void(int recordNumber, std::span<uint8_t> into)>;

// Fills `book` in place from the records; what a short or missing file does not deliver keeps
// its earlier value. At most 200 entries are read (a larger count loads the first 200), a count
// of 0 or below reads none; bookCount is left at the number of entries read.
void loadOpeningBook(OpeningBook& book, const RecordReader& read);

int16_t packRow(const Board& board, int row);

// The reply for sideToMove mapped back onto the board, or NoSquare when no entry matches.
Square lookupBookMove(const Board& board, const OpeningBook& book, Side sideToMove);

} // namespace flipdom
