#pragma once
// The game's icon: one drawing, kept as a list of shapes, painted at any size for the window
// and the installed icons, and written out as SVG for the scalable one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The sizes of the installed icons, in pixels (the hicolor theme's usual ones).
constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};

// The icon painted on a size x size square: 4 bytes a pixel (red, green, blue, alpha), rows
// from the top. Edges are smoothed; outside the drawing the pixels are transparent.
std::vector<uint8_t> paintIcon(int size);

// The same drawing as an SVG document.
std::string iconSvg();

} // namespace platform
