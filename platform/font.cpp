// Glyph lookup in the font tables generated from the console fonts.

#include "platform/font.h"

#include <cassert>

#include "platform/font_tables.h"

namespace platform {

std::span<const uint8_t> glyph(uint8_t character, int cellHeight) {
    assert(cellHeight == 8 || cellHeight == 14);
    if (cellHeight == 8) return {&Font8x8[std::size_t{character} * 8], 8};
    return {&Font8x14[std::size_t{character} * 14], 14};
}

} // namespace platform
