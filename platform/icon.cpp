// The icon's drawing: the centre of a board at the start of a game, four discs on the felt
// between the board's black lines, in the colours of the EGA game screen.

#include "platform/icon.h"

#include <array>
#include <cassert>

namespace platform {

namespace {

// The drawing's own square is 256 units wide; shapes are painted in order, each over the last.
constexpr int Units = 256;

// A rectangle with rounded corners, from (x0, y0) to (x1, y1) exclusive; a square whose radius
// is half its side is a disc.
struct Shape {
    int x0, y0, x1, y1;
    int radius;
    uint32_t rgb;
};

constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Felt = 0x55AA55;

// A disc of the given colour and radius centred on (x, y).
constexpr Shape disc(int x, int y, int radius, uint32_t rgb) {
    return {x - radius, y - radius, x + radius, y + radius, radius, rgb};
}

constexpr std::array<Shape, 10> Drawing{{
    {8, 8, 248, 248, 40, Black},   // the board's edge
    {16, 16, 240, 240, 32, Felt},  // the felt
    {124, 16, 132, 240, 0, Black}, // the lines between the four centre squares
    {16, 124, 240, 132, 0, Black},
    disc(72, 72, 46, Black), // White's disc on the top left, rim first
    disc(72, 72, 40, White),
    disc(184, 72, 46, Black), // Black's discs on the other diagonal
    disc(72, 184, 46, Black),
    disc(184, 184, 46, Black), // White's on the bottom right
    disc(184, 184, 40, White),
}};

// Whether the point (x, y), in units, lies inside the shape: its distance from the rectangle
// shrunk by the radius is at most the radius.
bool covers(const Shape& shape, double x, double y) {
    if (x < shape.x0 || x >= shape.x1 || y < shape.y0 || y >= shape.y1) return false;
    const double r = shape.radius;
    const double dx = x < shape.x0 + r   ? shape.x0 + r - x
                      : x > shape.x1 - r ? x - (shape.x1 - r)
                                         : 0;
    const double dy = y < shape.y0 + r   ? shape.y0 + r - y
                      : y > shape.y1 - r ? y - (shape.y1 - r)
                                         : 0;
    return dx * dx + dy * dy <= r * r;
}

// The colour of the topmost shape at a point, or nothing (-1) outside the drawing.
int64_t colourAt(double x, double y) {
    for (auto shape = Drawing.rbegin(); shape != Drawing.rend(); ++shape)
        if (covers(*shape, x, y)) return shape->rgb;
    return -1;
}

std::string hex(uint32_t rgb) {
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += digits[rgb >> shift & 15];
    return text;
}

} // namespace

// Each pixel is the average of 8 x 8 samples: the colour over the samples the drawing covers,
// the alpha the share of them it covers, so that small sizes keep round discs.
std::vector<uint8_t> paintIcon(int size) {
    assert(size > 0);
    constexpr int Samples = 8;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    const double unitsPerSample = static_cast<double>(Units) / (size * Samples);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            std::array<int, 3> sum{};
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const int64_t rgb = colourAt((px * Samples + sx + 0.5) * unitsPerSample,
                                                 (py * Samples + sy + 0.5) * unitsPerSample);
                    if (rgb < 0) continue;
                    ++hits;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += static_cast<int>(rgb >> (16 - 8 * c) & 255);
                }
            uint8_t* pixel = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            // Averages of bytes, so bytes again.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>(hits ? (sum[c] + hits / 2) / hits : 0);
            pixel[3] =
                static_cast<uint8_t>((hits * 255 + Samples * Samples / 2) / (Samples * Samples));
        }
    return pixels;
}

// Discs become circles and the rest rectangles, so that the file reads as the drawing does.
std::string iconSvg() {
    const std::string units = std::to_string(Units);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      units + "\" height=\"" + units + "\" viewBox=\"0 0 " + units + " " + units +
                      "\">\n";
    for (const Shape& s : Drawing) {
        const int width = s.x1 - s.x0, height = s.y1 - s.y0;
        if (width == height && 2 * s.radius == width)
            svg += "  <circle cx=\"" + std::to_string(s.x0 + s.radius) + "\" cy=\"" +
                   std::to_string(s.y0 + s.radius) + "\" r=\"" + std::to_string(s.radius) + "\"";
        else
            svg += "  <rect x=\"" + std::to_string(s.x0) + "\" y=\"" + std::to_string(s.y0) +
                   "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                   "\"" + (s.radius ? " rx=\"" + std::to_string(s.radius) + "\"" : std::string());
        svg += " fill=\"" + hex(s.rgb) + "\"/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace platform
