#include "tools/book/book_file.h"

namespace flipdom::book {
namespace {

void appendInt16(std::vector<uint8_t>& bytes, int16_t value) {
    const auto raw = static_cast<uint16_t>(value);
    bytes.push_back(static_cast<uint8_t>(raw & 0xFF));
    bytes.push_back(static_cast<uint8_t>(raw >> 8));
}

} // namespace

std::vector<uint8_t> bookFileBytes(std::span<const BookRecord> entries) {
    std::vector<uint8_t> bytes;
    appendInt16(bytes, static_cast<int16_t>(entries.size()));
    bytes.resize(BookRecordBytes, 0);
    for (const BookRecord& entry : entries) {
        for (int16_t row : entry.packedRow) appendInt16(bytes, row);
        appendInt16(bytes, entry.moveCode);
    }
    return bytes;
}

} // namespace flipdom::book
