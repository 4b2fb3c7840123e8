#include "engine/book.h"

#include <algorithm>

namespace flipdom {
namespace {

// The file's numbers are signed 16-bit, little-endian, two's complement.
int16_t readInt16(std::span<const uint8_t> bytes, int offset) {
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void writeInt16(std::span<uint8_t> bytes, int offset, int16_t value) {
    const auto raw = static_cast<uint16_t>(value);
    bytes[offset] = static_cast<uint8_t>(raw & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(raw >> 8);
}

// A record as it lies in the file; used both ways so that bytes a short read does not deliver
// keep the entry's earlier content.
std::array<uint8_t, BookRecordBytes> recordBytes(const BookRecord& record) {
    std::array<uint8_t, BookRecordBytes> bytes{};
    for (int i = 0; i < 8; ++i) writeInt16(bytes, 2 * i, record.packedRow[i]);
    writeInt16(bytes, 16, record.moveCode);
    return bytes;
}

BookRecord recordFrom(std::span<const uint8_t> bytes) {
    BookRecord record;
    for (int i = 0; i < 8; ++i) record.packedRow[i] = readInt16(bytes, 2 * i);
    record.moveCode = readInt16(bytes, 16);
    return record;
}

// The board seen under one of the four symmetries of the starting position: 1 unchanged,
// 2 mirrored in the (1,1)-(8,8) diagonal, 3 turned by half a turn, 4 mirrored in the
// (1,8)-(8,1) diagonal.
Board oriented(const Board& board, int orientation) {
    Board t;
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 8; ++j) {
            switch (orientation) {
            case 1: t.at(i, j) = board.at(i, j); break;
            case 2: t.at(i, j) = board.at(j, i); break;
            case 3: t.at(i, j) = board.at(9 - i, 9 - j); break;
            default: t.at(i, j) = board.at(9 - j, 9 - i); break;
            }
        }
    }
    return t;
}

// The reply (q, m) of the stored frame, mapped back onto the real board.
Square mappedBack(int orientation, int q, int m) {
    switch (orientation) {
    case 1: return {static_cast<int16_t>(q), static_cast<int16_t>(m)};
    case 2: return {static_cast<int16_t>(m), static_cast<int16_t>(q)};
    case 3: return {static_cast<int16_t>(9 - q), static_cast<int16_t>(9 - m)};
    default: return {static_cast<int16_t>(9 - m), static_cast<int16_t>(9 - q)};
    }
}

// A reply whose digits do not name a square has no meaning; such an entry never matches, so
// the game is never handed a square off the board.
bool namesSquare(int reply) {
    return onBoard(reply / 10, reply % 10);
}

} // namespace

void loadOpeningBook(OpeningBook& book, const RecordReader& read) {
    std::array<uint8_t, 2> countBytes{};
    writeInt16(countBytes, 0, book.bookCount);
    read(1, countBytes);
    book.bookCount = std::clamp<int16_t>(readInt16(countBytes, 0), 0, BookCapacity);
    for (int i = 1; i <= book.bookCount; ++i) {
        std::array<uint8_t, BookRecordBytes> bytes = recordBytes(book.entries[i - 1]);
        read(i + 1, bytes);
        book.entries[i - 1] = recordFrom(bytes);
    }
}

int16_t packRow(const Board& board, int row) {
    int packed = 0;
    for (int col = 1; col <= 8; ++col) packed = packed * 3 + (signOf(board.at(row, col)) + 1);
    return static_cast<int16_t>(packed);
}

Square lookupBookMove(const Board& board, const OpeningBook& book, Side sideToMove) {
    std::array<std::array<int16_t, 8>, 4> keys{};
    for (int k = 1; k <= 4; ++k) {
        const Board t = oriented(board, k);
        for (int row = 1; row <= 8; ++row) keys[k - 1][row - 1] = packRow(t, row);
    }
    const int count = std::clamp<int>(book.bookCount, 0, BookCapacity);
    for (int k = 1; k <= 4; ++k) {
        for (int e = 0; e < count; ++e) {
            const BookRecord& entry = book.entries[e];
            const int reply = signOf(sideToMove) * entry.moveCode;
            if (reply < 0 || !namesSquare(reply)) continue;
            if (entry.packedRow != keys[k - 1]) continue;
            return mappedBack(k, reply / 10, reply % 10);
        }
    }
    return NoSquare;
}

} // namespace flipdom
