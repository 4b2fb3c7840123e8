#include "engine/book.h"

#include <gtest/gtest.h>

#include <vector>

#include "support.h"
#include "tests/support/positions.h"

namespace flipdom {
namespace {

using test::tables;

// The book file as bytes: record 1 holds the count, record 1 + i entry i.
std::vector<uint8_t> bookFile(int16_t count, const std::vector<BookRecord>& entries) {
    std::vector<uint8_t> bytes(BookRecordBytes, 0);
    const auto put = [&](int16_t v) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    };
    bytes[0] = static_cast<uint8_t>(static_cast<uint16_t>(count) & 0xFF);
    bytes[1] = static_cast<uint8_t>(static_cast<uint16_t>(count) >> 8);
    for (const BookRecord& e : entries) {
        for (int16_t row : e.packedRow) put(row);
        put(e.moveCode);
    }
    return bytes;
}

// Reads records from the bytes as the game's file does: what lies past the end is not touched.
OpeningBook& load(OpeningBook& book, const std::vector<uint8_t>& file) {
    loadOpeningBook(book, [&](int n, std::span<uint8_t> into) {
        const size_t start = static_cast<size_t>(BookRecordBytes) * (n - 1);
        for (size_t i = 0; i < into.size() && start + i < file.size(); ++i)
            into[i] = file[start + i];
    });
    return book;
}

BookRecord entryFor(const Board& board, Side sideToMove, int row, int col) {
    BookRecord e;
    for (int r = 1; r <= 8; ++r) e.packedRow[r - 1] = packRow(board, r);
    e.moveCode = static_cast<int16_t>(signOf(sideToMove) * (10 * row + col));
    return e;
}

// A record that matches no position that can occur with the discs in the centre.
BookRecord filler() {
    BookRecord e;
    e.packedRow.fill(0);
    e.moveCode = 11;
    return e;
}

// The orientations the lookup tries, as positions: Q(i, j) = P(j, i) and so on.
Board mirrored(const Board& p) {
    return test::transformed(p, 1);
}
Board halfTurned(const Board& p) {
    return test::transformed(p, 6);
}
Board antiMirrored(const Board& p) {
    return test::transformed(p, 7);
}

// After Black's d3: no symmetry of the start maps it onto itself. White to move.
Board afterD3() {
    Board b = tables().initialPosition;
    b.at(3, 4) = Disc::Black;
    b.at(4, 4) = Disc::Black;
    return b;
}

TEST(Book, PackedRowsOfTheStart) {
    const Board start = tables().initialPosition;
    EXPECT_EQ(packRow(start, 1), 3280);
    EXPECT_EQ(packRow(start, 4), 3334);
    EXPECT_EQ(packRow(start, 5), 3226);
}

TEST(Book, ExampleEntryFromTheFile) {
    BookRecord example;
    example.packedRow = {3280, 3280, 3280, 3334, 3226, 3280, 3280, 3280};
    example.moveCode = -34;
    OpeningBook book;
    load(book, bookFile(1, {example}));
    ASSERT_EQ(book.bookCount, 1);
    EXPECT_EQ(book.entries[0].packedRow, example.packedRow);
    EXPECT_EQ(book.entries[0].moveCode, -34);
    EXPECT_EQ(lookupBookMove(tables().initialPosition, book, Side::Black), (Square{3, 4}));
    EXPECT_EQ(lookupBookMove(tables().initialPosition, book, Side::White), NoSquare);
}

TEST(Book, ReplyMappedBackUnderEachSymmetry) {
    OpeningBook book;
    load(book, bookFile(1, {entryFor(afterD3(), Side::White, 3, 5)}));
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), (Square{3, 5}));
    EXPECT_EQ(lookupBookMove(mirrored(afterD3()), book, Side::White), (Square{5, 3}));
    EXPECT_EQ(lookupBookMove(halfTurned(afterD3()), book, Side::White), (Square{6, 4}));
    EXPECT_EQ(lookupBookMove(antiMirrored(afterD3()), book, Side::White), (Square{4, 6}));
}

TEST(Book, UnchangedBoardTriedWithEveryEntryBeforeAnySymmetry) {
    std::vector<BookRecord> entries(7, filler());
    entries[1] = entryFor(halfTurned(afterD3()), Side::White, 6, 6); // entry 2: only under the turn
    entries[6] = entryFor(afterD3(), Side::White, 3, 5);             // entry 7: the board itself
    OpeningBook book;
    load(book, bookFile(7, entries));
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), (Square{3, 5}));
}

TEST(Book, EntryForTheOtherSideNeverMatches) {
    OpeningBook book;
    load(book, bookFile(1, {entryFor(afterD3(), Side::Black, 3, 5)}));
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), NoSquare);
}

TEST(Book, ReplyThatNamesNoSquareIsPassedOver) {
    std::vector<BookRecord> entries(4, entryFor(afterD3(), Side::White, 3, 5));
    entries[0].moveCode = 0;
    entries[1].moveCode = 90;
    entries[2].moveCode = 19;
    OpeningBook book;
    load(book, bookFile(4, entries));
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), (Square{3, 5}));
}

TEST(Book, TwoHundredEntriesLoadWhole) {
    std::vector<BookRecord> entries(200, filler());
    entries[199] = entryFor(afterD3(), Side::White, 3, 5);
    OpeningBook book;
    load(book, bookFile(200, entries));
    EXPECT_EQ(book.bookCount, 200);
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), (Square{3, 5}));
}

TEST(Book, CountOverTwoHundredLoadsTheFirstTwoHundred) {
    std::vector<BookRecord> entries(250, filler());
    entries[199] = entryFor(afterD3(), Side::White, 3, 5);
    entries[200] = entryFor(tables().initialPosition, Side::Black, 3, 4);
    OpeningBook book;
    load(book, bookFile(250, entries));
    EXPECT_EQ(book.bookCount, 200);
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), (Square{3, 5}));
    EXPECT_EQ(lookupBookMove(tables().initialPosition, book, Side::Black), NoSquare);
}

TEST(Book, NegativeCountLoadsNone) {
    OpeningBook book;
    load(book, bookFile(-3, {entryFor(afterD3(), Side::White, 3, 5)}));
    EXPECT_EQ(book.bookCount, 0);
    EXPECT_EQ(book.entries[0].moveCode, 0);
    EXPECT_EQ(lookupBookMove(afterD3(), book, Side::White), NoSquare);
}

TEST(Book, ShortOrMissingFileKeepsWhatItDoesNotDeliver) {
    const BookRecord first = entryFor(afterD3(), Side::White, 3, 5);
    const BookRecord second = entryFor(tables().initialPosition, Side::Black, 3, 4);
    OpeningBook book;
    load(book, bookFile(2, {first, second}));

    load(book, {}); // a missing or empty file
    EXPECT_EQ(book.bookCount, 2);
    EXPECT_EQ(book.entries[1].moveCode, second.moveCode);

    // The new file ends four bytes into its second entry: two rows arrive, the rest stays.
    const BookRecord other = filler();
    std::vector<uint8_t> file = bookFile(2, {second, other});
    file.resize(file.size() - (BookRecordBytes - 4));
    load(book, file);
    EXPECT_EQ(book.entries[0].packedRow, second.packedRow);
    EXPECT_EQ(book.entries[1].packedRow[0], 0);
    EXPECT_EQ(book.entries[1].packedRow[1], 0);
    EXPECT_EQ(book.entries[1].packedRow[2], second.packedRow[2]);
    EXPECT_EQ(book.entries[1].moveCode, second.moveCode);
}

} // namespace
} // namespace flipdom
