#pragma once
// The character generator: code page 437 glyphs, 8 pixels wide, taken at build time from the
// console fonts of the system (14 rows for the 350-line modes, 8 rows for the 200-line modes).

#include <cstdint>
#include <span>

namespace platform {

// One byte per pixel row, leftmost pixel in the most significant bit. cellHeight is 14 or 8.
std::span<const uint8_t> glyph(uint8_t character, int cellHeight);

} // namespace platform
