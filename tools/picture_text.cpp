#include "tools/picture_text.h"

#include <cstdint>

#include "platform/font.h"

namespace flipdom {
namespace {

constexpr int CellHeight = 14;
constexpr int BlankWidth = 4;
constexpr int GlyphGap = 1;

// The columns a glyph uses: the first (0 = leftmost) and one past the last.
struct GlyphColumns {
    int first = 0;
    int end = 0;
};

GlyphColumns usedColumns(char character) {
    uint8_t used = 0;
    for (uint8_t row : platform::glyph(static_cast<uint8_t>(character), CellHeight)) used |= row;
    GlyphColumns columns;
    if (used == 0) return columns;
    while (!(used & 0x80 >> columns.first)) ++columns.first;
    columns.end = 8;
    while (!(used & 0x80 >> (columns.end - 1))) --columns.end;
    return columns;
}

// The width a character takes, its gap included.
int advance(char character) {
    GlyphColumns columns = usedColumns(character);
    if (columns.end == 0) return BlankWidth;
    return columns.end - columns.first + GlyphGap;
}

} // namespace

int textWidth(std::string_view text) {
    int width = 0;
    for (char c : text) width += advance(c);
    return text.empty() || text.back() == ' ' ? width : width - GlyphGap;
}

void drawText(platform::Video& video, int x, int y, std::string_view text, int colour) {
    for (char c : text) {
        GlyphColumns columns = usedColumns(c);
        auto rows = platform::glyph(static_cast<uint8_t>(c), CellHeight);
        for (int row = 0; row < CellHeight; ++row)
            for (int col = columns.first; col < columns.end; ++col)
                if (rows[row] & 0x80 >> col)
                    video.box(x + col - columns.first, y + row, x + col - columns.first, y + row,
                              colour, true);
        x += advance(c);
    }
}

} // namespace flipdom
