// Screen copies into image buffers and their drawing back with a raster operation.

#include <cassert>
#include <string>
#include <utility>

#include "platform/failure.h"
#include "platform/video.h"

namespace platform {

namespace {

std::string pointText(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ",";
    text += std::to_string(y);
    return text + ")";
}

} // namespace

int Video::imagePlanes() const {
    return mode_ == VideoMode::Ega16Colour ? 4 : 1;
}

int Video::imagePlaneBytes(int imageWidth) const {
    return mode_ == VideoMode::Cga4Colour ? (imageWidth + 3) / 4 : (imageWidth + 7) / 8;
}

void Video::getImage(int x1, int y1, int x2, int y2, ImageBuffer& into) const {
    requireGraphics("copy screen rectangle");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const std::string where = pointText(x1, y1) + "-" + pointText(x2, y2);
    if (x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_)
        throw PlatformFailure("copy screen rectangle", where, "it leaves the screen");
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    const int planeBytes = imagePlaneBytes(w), planes = imagePlanes();
    const std::size_t needed = 4 + static_cast<std::size_t>(h) * planes * planeBytes;
    if (needed > into.capacity())
        throw PlatformFailure("copy screen rectangle", where,
                              "needs " + std::to_string(needed) + " bytes, the buffer holds " +
                                  std::to_string(into.capacity()));
    std::span<uint8_t> out = into.bytes();
    assert(out.size() >= needed);
    // The size in little-endian 16-bit words, as the PC stored it.
    out[0] = static_cast<uint8_t>(w & 0xFF), out[1] = static_cast<uint8_t>(w >> 8);
    out[2] = static_cast<uint8_t>(h & 0xFF), out[3] = static_cast<uint8_t>(h >> 8);
    std::size_t at = 4;
    for (int y = y1; y <= y2; ++y) {
        const uint8_t* row = drawRow(y);
        for (int plane = 0; plane < planes; ++plane) {
            for (int i = 0; i < planeBytes; ++i) out[at + i] = 0;
            for (int i = 0; i < w; ++i) {
                const uint8_t value = row[x1 + i];
                if (mode_ == VideoMode::Cga4Colour)
                    out[at + i / 4] |= static_cast<uint8_t>((value & 3) << (6 - 2 * (i % 4)));
                else
                    out[at + i / 8] |= static_cast<uint8_t>((value >> plane & 1) << (7 - i % 8));
            }
            at += planeBytes;
        }
    }
}

void Video::putImage(int x, int y, const ImageBuffer& image, RasterOp op) {
    requireGraphics("draw image");
    const int w = image.width(), h = image.height();
    if (w == 0 || h == 0) return;
    const int planeBytes = imagePlaneBytes(w), planes = imagePlanes();
    const std::size_t needed = 4 + static_cast<std::size_t>(h) * planes * planeBytes;
    const std::string where = "at " + pointText(x, y);
    if (needed > image.capacity())
        throw PlatformFailure("draw image", where,
                              "a " + std::to_string(w) + "x" + std::to_string(h) + " image needs " +
                                  std::to_string(needed) + " bytes, the buffer holds " +
                                  std::to_string(image.capacity()));
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_)
        throw PlatformFailure("draw image", where,
                              "the " + std::to_string(w) + "x" + std::to_string(h) +
                                  " image does not fit on the screen");
    const std::span<const uint8_t> in = image.bytes();
    const uint8_t mask = static_cast<uint8_t>(maxAttribute());
    std::size_t at = 4;
    for (int row = 0; row < h; ++row, at += static_cast<std::size_t>(planes) * planeBytes) {
        if (y + row < clip_.y1 || y + row > clip_.y2) continue;
        uint8_t* screen = drawRow(y + row);
        for (int i = 0; i < w; ++i) {
            if (x + i < clip_.x1 || x + i > clip_.x2) continue;
            uint8_t value = 0;
            if (mode_ == VideoMode::Cga4Colour) {
                value = in[at + i / 4] >> (6 - 2 * (i % 4)) & 3;
            } else {
                for (int plane = 0; plane < planes; ++plane)
                    value |= static_cast<uint8_t>(
                        (in[at + static_cast<std::size_t>(plane * planeBytes + i / 8)] >>
                             (7 - i % 8) &
                         1)
                        << plane);
            }
            uint8_t& target = screen[x + i];
            switch (op) {
            case RasterOp::Replace: target = value; break;
            case RasterOp::InvertedReplace: target = ~value & mask; break;
            case RasterOp::Xor: target = (target ^ value) & mask; break;
            }
        }
    }
    changed();
}

} // namespace platform
