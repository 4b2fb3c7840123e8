#pragma once
// The video adapter: a software framebuffer with the modes, palette, pages and drawing
// operations of an EGA card (and its CGA modes). The game draws only through this class.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

enum class VideoMode {
    Text,       // 80x25 colour text, 16 text colours
    Cga4Colour, // 320x200, 4 colours
    Cga2Colour, // 640x200, 2 colours (0 black, 1 white)
    Ega16Colour // 640x350, 16 attributes through the palette, pages 0 and 1
};

enum class RasterOp { Replace, InvertedReplace, Xor };

// A block of fixed capacity holding one image as the screen copy makes it: two 16-bit
// little-endian words (width in pixels, height in rows), then row by row, for each bit plane
// (4 in the 16-colour mode, 1 in the 2-colour mode) ceil(width / 8) bytes, leftmost pixel in
// the most significant bit.
class ImageBuffer {
public:
    explicit ImageBuffer(std::size_t capacity) : bytes_(capacity) {}
    std::size_t capacity() const { return bytes_.size(); }
    std::span<uint8_t> bytes() { return bytes_; }
    std::span<const uint8_t> bytes() const { return bytes_; }
    int width() const { return bytes_.size() < 4 ? 0 : bytes_[0] | bytes_[1] << 8; }
    int height() const { return bytes_.size() < 4 ? 0 : bytes_[2] | bytes_[3] << 8; }

private:
    std::vector<uint8_t> bytes_;
};

class Video {
public:
    Video();

    // Clears the screen and resets palette, clip, text window, cursor and colours to the mode's
    // defaults. Throws PlatformFailure when the adapter cannot provide the mode (the 16-colour
    // mode on a CGA adapter). Pages exist only in the 16-colour mode.
    void setMode(VideoMode mode, int drawPage = 0, int shownPage = 0);
    void setPages(int drawPage, int shownPage);
    VideoMode mode() const;
    int width() const;
    int height() const;

    // Attribute 0-15 to one of the 64 EGA colours; pixels already drawn change colour at once.
    void setPalette(int attribute, int egaColour);

    // The clip rectangle in absolute screen coordinates, both corners included.
    void setClip(int x1, int y1, int x2, int y2);
    void resetClip();

    // Aspect below 1: horizontal radius r, vertical r * aspect; above 1: vertical r,
    // horizontal r / aspect.
    void ellipse(int cx, int cy, int radius, int colour, double aspect);
    void line(int x1, int y1, int x2, int y2, int colour);
    void box(int x1, int y1, int x2, int y2, int colour, bool filled);

    // Paints from a seed up to the boundary colour, with a colour or with a tile: each tile
    // byte is one row of 8 pixels (in the 16-colour mode, one byte per bit plane and row;
    // a 1-byte tile sets plane 0 only). Rows of a tile repeat by screen row.
    void fill(int x, int y, int colour, int boundary);
    void fillTile(int x, int y, std::span<const uint8_t> tile, int boundary);

    // Copies a screen rectangle into an image buffer; a rectangle larger than the buffer is a
    // PlatformFailure. Drawing puts the image with its top-left corner at (x, y).
    void getImage(int x1, int y1, int x2, int y2, ImageBuffer& into) const;
    void putImage(int x, int y, const ImageBuffer& image, RasterOp op);

    // The attribute of a pixel of the drawing page, and its RGB colour through the palette.
    int pixel(int x, int y) const;
    uint32_t rgb(int attribute) const;

    // The shown page as 0xRRGGBB pixels, row by row, for the window and for screenshots.
    std::vector<uint32_t> shownPicture() const;

    // Incremented by every change that can alter the shown picture; the window repaints on change.
    uint64_t generation() const;

private:
    // The framebuffer, pages, palette and clip; laid out as the implementation sees fit.
};

// The RGB value of EGA colour c (0-63): bits 0-2 blue, green, red at two thirds, bits 3-5
// blue, green, red at one third.
uint32_t egaColourRgb(int egaColour);

} // namespace platform
