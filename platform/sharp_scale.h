#pragma once
// Sharp scaling on the processor, for the 4:3 copy that the screenshot key saves: the same two
// steps as the window's sharp mode (each emulated pixel repeated the largest whole number of
// times that fits, then linear filtering to the final size).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/letterbox.h"

namespace platform {

// The 0xRRGGBB picture of size `from` scaled to size `to`, row by row.
std::vector<uint32_t> sharpScaled(std::span<const uint32_t> picture, PictureSize from,
                                  PictureSize to);

} // namespace platform
