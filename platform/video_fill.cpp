// Area fills: from a seed, every pixel reachable through its four neighbours without crossing
// the boundary colour or the clip rectangle is painted with a colour or a tile.

#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/video.h"

namespace platform {

// Paints the area around (x, y) on the drawing page; paint(x, y) gives each pixel its new
// value. Membership is decided on the pixels as they were before the fill (each
// pixel is marked when first reached and never looked at again), so a tile that contains the
// boundary colour cannot stop the fill or make it run on: it ends after one visit per pixel.
template <class Paint> void Video::floodFill(int x, int y, int boundary, Paint paint) {
    if (!inClip(x, y)) return;
    std::vector<uint8_t>& page = pages_[drawPage_];
    auto at = [this](int px, int py) { return static_cast<std::size_t>(py) * width_ + px; };
    if (page[at(x, y)] == boundary) return;
    std::vector<bool> reached(page.size());
    std::vector<std::pair<int, int>> pending{{x, y}};
    reached[at(x, y)] = true;
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        page[at(px, py)] = paint(px, py);
        const std::pair<int, int> neighbours[] = {
            {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (!inClip(nx, ny)) continue;
            const std::size_t n = at(nx, ny);
            if (reached[n] || page[n] == boundary) continue;
            reached[n] = true;
            pending.push_back({nx, ny});
        }
    }
}

void Video::fill(int x, int y, int colour, int boundary) {
    requireGraphics("fill");
    requireColour("fill", colour);
    requireColour("fill", boundary);
    floodFill(x, y, boundary, [colour](int, int) { return static_cast<uint8_t>(colour); });
    changed();
}

// The tile's pixel at screen position (x, y). In the 16-colour mode a tile row is four bytes,
// bit planes 0 to 3, and missing bytes count as 0; in the 4-colour mode each byte holds four
// 2-bit pixels; in the 2-colour mode each byte is eight pixels.
void Video::fillTile(int x, int y, std::span<const uint8_t> tile, int boundary) {
    requireGraphics("fill with tile");
    requireColour("fill with tile", boundary);
    if (tile.empty()) throw PlatformFailure("fill with tile", "tile", "the tile is empty");
    const std::vector<uint8_t> bytes(tile.begin(), tile.end());
    const VideoMode mode = mode_;
    auto tilePixel = [bytes, mode](int px, int py) -> uint8_t {
        const int count = static_cast<int>(bytes.size());
        const int bit = 7 - px % 8;
        if (mode == VideoMode::Ega16Colour) {
            const int rows = (count + 3) / 4;
            const int first = py % rows * 4;
            uint8_t value = 0;
            for (int plane = 0; plane < 4 && first + plane < count; ++plane)
                value |= static_cast<uint8_t>((bytes[first + plane] >> bit & 1) << plane);
            return value;
        }
        const uint8_t row = bytes[py % count];
        if (mode == VideoMode::Cga4Colour) return row >> (6 - 2 * (px % 4)) & 3;
        return row >> bit & 1;
    };
    floodFill(x, y, boundary, tilePixel);
    changed();
}

} // namespace platform
