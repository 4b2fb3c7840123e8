#include "tests/support/png_reader.h"

#include <png.h>

namespace flipdom::test {

namespace {

// The file's pixels in one of libpng's formats; nothing when it cannot be read.
RgbaPicture decode(const std::filesystem::path& file, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = format;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    return {static_cast<int>(image.width), static_cast<int>(image.height), std::move(bytes)};
}

} // namespace

Picture readPng(const std::filesystem::path& file) {
    const RgbaPicture rgb = decode(file, PNG_FORMAT_RGB);
    Picture picture{rgb.width, rgb.height, {}};
    for (std::size_t i = 0; i + 2 < rgb.bytes.size(); i += 3)
        picture.pixels.push_back(
            static_cast<uint32_t>(rgb.bytes[i] << 16 | rgb.bytes[i + 1] << 8 | rgb.bytes[i + 2]));
    return picture;
}

RgbaPicture readPngRgba(const std::filesystem::path& file) {
    return decode(file, PNG_FORMAT_RGBA);
}

} // namespace flipdom::test
