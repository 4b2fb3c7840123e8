// Lines, boxes and ellipses on the drawing page, inside the clip rectangle.

#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/video.h"

namespace platform {

// Bresenham's line, both end points included.
void Video::line(int x1, int y1, int x2, int y2, int colour) {
    requireGraphics("draw line");
    requireColour("draw line", colour);
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, x1 += sx;
        if (twice <= dx) error += dx, y1 += sy;
    }
    changed();
}

// A rectangle's outline, or the whole rectangle when filled.
void Video::box(int x1, int y1, int x2, int y2, int colour, bool filled) {
    requireGraphics("draw box");
    requireColour("draw box", colour);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (filled || y == y1 || y == y2 || x == x1 || x == x2) plot(x, y, colour);
    changed();
}

// The midpoint ellipse algorithm on whole-pixel radii. It walks one quadrant and mirrors it;
// consecutive points always touch (at least diagonally), so the outline is closed and a fill
// started inside it stays inside.
void Video::ellipse(int cx, int cy, int radius, int colour, double aspect) {
    requireGraphics("draw ellipse");
    requireColour("draw ellipse", colour);
    if (radius < 0) return;
    double horizontal = radius, vertical = radius;
    if (aspect < 1) vertical = radius * std::max(aspect, 0.0);
    if (aspect > 1) horizontal = radius / aspect;
    const long long a = std::lround(horizontal), b = std::lround(vertical);
    auto plot4 = [&](long long x, long long y) {
        plot(cx + static_cast<int>(x), cy + static_cast<int>(y), colour);
        plot(cx - static_cast<int>(x), cy + static_cast<int>(y), colour);
        plot(cx + static_cast<int>(x), cy - static_cast<int>(y), colour);
        plot(cx - static_cast<int>(x), cy - static_cast<int>(y), colour);
    };
    if (a == 0 || b == 0) {
        for (long long x = 0; x <= a; ++x) plot4(x, 0);
        for (long long y = 0; y <= b; ++y) plot4(0, y);
        changed();
        return;
    }
    const long long a2 = a * a, b2 = b * b;
    long long x = 0, y = b;
    // Region 1: the slope is shallower than -1; step x, sometimes y. Decision values are
    // scaled by 4 to stay in whole numbers.
    long long d = 4 * b2 - 4 * a2 * b + a2;
    while (b2 * x < a2 * y) {
        plot4(x, y);
        if (d < 0) {
            d += 4 * b2 * (2 * x + 3);
        } else {
            d += 4 * b2 * (2 * x + 3) - 8 * a2 * (y - 1);
            --y;
        }
        ++x;
    }
    // Region 2: the slope is steeper; step y, sometimes x.
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        plot4(x, y);
        if (d > 0) {
            d += 4 * a2 * (3 - 2 * y);
        } else {
            d += 8 * b2 * (x + 1) + 4 * a2 * (3 - 2 * y);
            ++x;
        }
        --y;
    }
    changed();
}

} // namespace platform
