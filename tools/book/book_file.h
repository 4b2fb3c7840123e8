#pragma once
// The bytes of an "open.pos": record 1 holds the number of entries (its other 16 bytes zero),
// record 1 + i entry i; every number signed 16-bit, little-endian.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/book.h"

namespace flipdom::book {

std::vector<uint8_t> bookFileBytes(std::span<const BookRecord> entries);

} // namespace flipdom::book
