// Fuzzes the readers of "open.pos": the game's, through the record file of the game directory,
// and the engine tool's (--book FILE). On any bytes both must load the same book, leave the
// file as it was, and give lookups that name a square of the board or none.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/tables.h"
#include "engine/book.h"
#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "fuzz_support.h"
#include "platform/files.h"

namespace {

using flipdom::Board;
using flipdom::OpeningBook;

// Same count and same entries, all 200 of them.
bool sameBook(const OpeningBook& a, const OpeningBook& b) {
    return a.bookCount == b.bookCount &&
           std::equal(a.entries.begin(), a.entries.end(), b.entries.begin(),
                      [](const auto& x, const auto& y) {
                          return x.packedRow == y.packedRow && x.moveCode == y.moveCode;
                      });
}

// The game's load at a start of a game, into the book of the earlier load.
void loadAsTheGame(OpeningBook& book) {
    platform::Disk disk(fuzz::scratchDirectory());
    platform::RecordFile file = disk.openRecords("open.pos", flipdom::BookRecordBytes);
    flipdom::loadOpeningBook(book, [&](int n, std::span<uint8_t> into) { file.read(n, into); });
}

// The position an entry stores, when each of its rows is a base-3 number of eight digits.
bool unpack(const flipdom::BookRecord& entry, Board& board) {
    for (int row = 1; row <= 8; ++row) {
        int packed = entry.packedRow[row - 1];
        if (packed < 0 || packed > 6560) return false;
        for (int col = 8; col >= 1; --col, packed /= 3)
            board.at(row, col) = flipdom::discOfNumber(packed % 3 - 1);
    }
    return true;
}

// A lookup gives a square of the board or NoSquare, never anything else.
void requireSquareOrNone(flipdom::Square move, const std::string& where) {
    fuzz::require(move == flipdom::NoSquare || flipdom::onBoard(move.row, move.col),
                  "lookup on " + where + " gives a square off the board");
}

// Lookups on the starting position and on the positions the first entries store, for both
// sides. An entry whose reply names a square always finds a move in its own position.
void lookUp(const OpeningBook& book) {
    const Board start = flipdom::loadBuiltInTables().initialPosition;
    for (flipdom::Side side : {flipdom::Side::Black, flipdom::Side::White})
        requireSquareOrNone(flipdom::lookupBookMove(start, book, side), "the starting position");
    const int entries = std::min<int>(book.bookCount, 8);
    for (int e = 0; e < entries; ++e) {
        Board board;
        if (!unpack(book.entries[e], board)) continue;
        const int code = book.entries[e].moveCode;
        for (flipdom::Side side : {flipdom::Side::Black, flipdom::Side::White}) {
            const flipdom::Square move = flipdom::lookupBookMove(board, book, side);
            requireSquareOrNone(move, "entry " + std::to_string(e + 1));
            const int reply = flipdom::signOf(side) * code;
            if (reply > 0 && flipdom::onBoard(reply / 10, reply % 10))
                fuzz::require(!move.isNone(),
                              "entry " + std::to_string(e + 1) + " does not find its own position");
        }
    }
}

} // namespace

// The input is the whole book file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeScratchFile("open.pos", data, size);
    OpeningBook game, tool;
    loadAsTheGame(game);
    fuzz::require(fuzz::readScratchFile("open.pos") ==
                      std::string(reinterpret_cast<const char*>(data), size),
                  "loading the book changed the file");
    fuzz::require(game.bookCount >= 0 && game.bookCount <= flipdom::BookCapacity,
                  "book count outside 0..200");
    flipdom::tool::loadBookFile((fuzz::scratchDirectory() / "open.pos").string(), tool);
    fuzz::require(sameBook(game, tool), "the game and the engine tool load different books");
    OpeningBook again = game;
    loadAsTheGame(again);
    fuzz::require(sameBook(game, again), "a second load of the same file changes the book");
    lookUp(game);
    return 0;
}
