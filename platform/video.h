#pragma once
// The video adapter: a software framebuffer with the modes, palette, pages and drawing
// operations of an EGA card (and its CGA modes). The game draws only through this class.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Text;

enum class VideoMode {
    Text,       // 80x25 colour text, 16 text colours
    Cga4Colour, // 320x200, 4 colours
    Cga2Colour, // 640x200, 2 colours (0 black, 1 white)
    Ega16Colour // 640x350, 16 attributes through the palette, pages 0 and 1
};

// The card in the machine: an EGA with 256 KB (every mode), or a CGA (no 640x350 mode and no
// palette registers).
enum class Adapter { Ega, Cga };

enum class RasterOp { Replace, InvertedReplace, Xor };

// A block of fixed capacity holding one image as the screen copy makes it: two 16-bit
// little-endian words (width in pixels, height in rows), then row by row, for each bit plane
// (4 in the 16-colour mode, 1 in the 2-colour mode) ceil(width / 8) bytes, leftmost pixel in
// the most significant bit. In the 4-colour mode a row is ceil(width / 4) bytes of packed
// 2-bit pixels, leftmost pixel in the top two bits, as the CGA stores them.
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

// One entry of the EGA palette: the attribute (0-15) and the EGA colour (0-63) it shows.
struct PaletteEntry {
    int attribute;
    int egaColour;
};

class Video {
  public:
    // The machine starts in text mode, like a PC after boot.
    explicit Video(Adapter adapter = Adapter::Ega);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // Clears the screen and resets palette, clip, text window, cursor and colours to the mode's
    // defaults. Throws PlatformFailure when the adapter cannot provide the mode (the 16-colour
    // mode on a CGA adapter). Pages exist only in the 16-colour mode.
    void setMode(VideoMode mode, int drawPage = 0, int shownPage = 0);
    void setPages(int drawPage, int shownPage);
    VideoMode mode() const;
    Adapter adapter() const;
    int width() const;
    int height() const;
    int drawPage() const;
    int shownPage() const;

    // Attribute 0-15 to one of the 64 EGA colours; pixels already drawn change colour at once.
    void setPalette(int attribute, int egaColour);
    void setPalette(PaletteEntry entry) { setPalette(entry.attribute, entry.egaColour); }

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

    // The attribute of a pixel of the drawing page (-1 off the screen), and its RGB colour
    // through the palette.
    int pixel(int x, int y) const;
    uint32_t rgb(int attribute) const;

    // The shown page as 0xRRGGBB pixels, row by row, for the window and for screenshots.
    std::vector<uint32_t> shownPicture() const;

    // Incremented by every change that can alter the shown picture; the window repaints on change.
    uint64_t generation() const;

  private:
    // The text layer writes character cells straight into the framebuffer, as the BIOS does in
    // graphics modes, and is told of every mode switch.
    friend class Text;

    // A rectangle, both corners included.
    struct Rect {
        int x1, y1, x2, y2;
    };

    // The checks every drawing operation makes: a graphics mode, and a colour the mode has
    // (0..maxAttribute); a failed check is a PlatformFailure naming the operation.
    void requireGraphics(const char* operation) const;
    void requireColour(const char* operation, int colour) const;
    int maxAttribute() const;

    // Pixel access on the drawing page; plot respects the clip rectangle. Every change bumps
    // the generation so the window knows to repaint.
    bool inClip(int x, int y) const {
        return x >= clip_.x1 && x <= clip_.x2 && y >= clip_.y1 && y <= clip_.y2;
    }
    uint8_t* drawRow(int y) {
        assert(0 <= y && y < height_ && static_cast<std::size_t>(drawPage_) < pages_.size());
        return &pages_[drawPage_][static_cast<std::size_t>(y) * width_];
    }
    const uint8_t* drawRow(int y) const {
        assert(0 <= y && y < height_ && static_cast<std::size_t>(drawPage_) < pages_.size());
        return &pages_[drawPage_][static_cast<std::size_t>(y) * width_];
    }
    // The clip rectangle lies on the screen, so a pixel inside it is one of the page's; the
    // colour was checked by the operation, and an attribute is at most 15.
    void plot(int x, int y, int colour) {
        assert(0 <= colour && colour <= 15);
        if (inClip(x, y)) {
            assert(0 <= x && x < width_);
            drawRow(y)[x] = static_cast<uint8_t>(colour);
        }
    }
    void changed() { ++generation_; }

    // Image buffer row geometry of the mode in force: bit planes and bytes per plane row.
    int imagePlanes() const;
    int imagePlaneBytes(int imageWidth) const;

    // Character cells for the text layer: cell height, a glyph painted at (row, col), pixel
    // rows of text rows top..bottom scrolled up by one text row, and text rows cleared.
    int cellHeight() const;
    void paintCell(int row, int col, uint8_t character, int foreground, int background);
    void scrollTextRows(int top, int bottom, int background);
    void clearTextRows(int top, int bottom, int background);
    // The flood fill of fill() and fillTile() on the drawing page, inside the clip rectangle;
    // `paint(x, y)` gives each pixel reached its new value (video_fill.cpp).
    template <class Paint> void floodFill(int x, int y, int boundary, Paint paint);

    Adapter adapter_;
    VideoMode mode_ = VideoMode::Text;
    int width_ = 0;
    int height_ = 0;
    int drawPage_ = 0;
    int shownPage_ = 0;
    std::vector<std::vector<uint8_t>> pages_;
    std::array<uint8_t, 16> palette_{};
    Rect clip_{};
    uint64_t generation_ = 0;
    Text* text_ = nullptr;
};

// The RGB value of EGA colour c (0-63): bits 0-2 blue, green, red at two thirds, bits 3-5
// blue, green, red at one third.
uint32_t egaColourRgb(int egaColour);

} // namespace platform
