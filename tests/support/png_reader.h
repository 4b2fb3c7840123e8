#pragma once
// A PNG read back: its size and its pixels, as 0xRRGGBB or as the bytes of each pixel.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace flipdom::test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// An empty picture when the file is missing or no PNG.
Picture readPng(const std::filesystem::path& file);

// The bytes of each pixel: red, green, blue and alpha, rows from the top.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

RgbaPicture readPngRgba(const std::filesystem::path& file);

} // namespace flipdom::test
