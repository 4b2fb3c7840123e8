// Character cells in the framebuffer, for the text layer: 8 pixels wide, 14 rows high on the
// 350-line screens and 8 on the 200-line ones, so 25 text rows always fill the screen.

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/font.h"
#include "platform/video.h"

namespace platform {

int Video::cellHeight() const {
    return height_ / 25;
}

void Video::paintCell(int row, int col, uint8_t character, int foreground, int background) {
    assert(0 <= foreground && foreground <= 15 && 0 <= background && background <= 15);
    const int h = cellHeight();
    const int x0 = (col - 1) * 8, y0 = (row - 1) * h;
    // Rows and columns count from 1, and a cell not wholly on the screen is skipped: column 41 in
    // the 320-wide mode would end at pixel 328. The clip rectangle plays no part.
    if (x0 < 0 || x0 + 8 > width_ || y0 < 0 || y0 + h > height_) return;
    const std::span<const uint8_t> rows = glyph(character, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* out = drawRow(y0 + y) + x0;
        for (int x = 0; x < 8; ++x)
            out[x] = static_cast<uint8_t>(rows[y] >> (7 - x) & 1 ? foreground : background);
    }
    changed();
}

void Video::scrollTextRows(int top, int bottom, int background) {
    assert(1 <= top && top <= bottom && bottom <= 25);
    const int h = cellHeight();
    if (bottom > top) {
        uint8_t* first = drawRow((top - 1) * h);
        const std::size_t rowBytes = static_cast<std::size_t>(width_) * h;
        // Source and destination overlap when more than two text rows are involved, hence memmove.
        // For rows 1 to 25 at 640x350 it moves 24 blocks of 8960 bytes.
        std::memmove(first, first + rowBytes, rowBytes * (bottom - top));
    }
    clearTextRows(bottom, bottom, background);
}

void Video::clearTextRows(int top, int bottom, int background) {
    assert(1 <= top && top <= bottom && bottom <= 25);
    const int h = cellHeight();
    std::fill(drawRow((top - 1) * h),
              drawRow((bottom - 1) * h) + static_cast<std::size_t>(width_) * h,
              static_cast<uint8_t>(background));
    changed();
}

} // namespace platform
