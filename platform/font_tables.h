#pragma once
// The glyph tables written by the font generator: 256 characters of code page 437, each one
// byte per pixel row.

#include <cstdint>

namespace platform {

extern const uint8_t Font8x14[256 * 14];
extern const uint8_t Font8x8[256 * 8];

} // namespace platform
