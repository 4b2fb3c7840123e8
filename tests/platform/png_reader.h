/*
 * Decodes a PNG file through libpng's simplified API into a plain array of colours that a test can
 * compare.
 */
#pragma once
// Reads a PNG back for tests: its size and its pixels as 0xRRGGBB.

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform_test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // Pixels are stored row by row; x and y are not range-checked.
    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline Picture readPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    // A file that cannot be read gives a 0 by 0 picture without pixels.
    if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // Stride 0 means tightly packed rows, which the loop below relies on.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
    picture.width = image.width;
    picture.height = image.height;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        picture.pixels.push_back(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return picture;
}

} // namespace platform_test
