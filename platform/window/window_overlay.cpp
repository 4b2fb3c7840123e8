// The window's overlay: messages and buttons as images, and their places.

#include "platform/window/window_overlay.h"

#include <algorithm>
#include <cassert>

#include "platform/cp437.h"
#include "platform/font.h"

namespace platform {

namespace {

constexpr int CellWidth = 8, CellHeight = 14, Margin = 4;
constexpr uint32_t MessageInk = 0xFFFFFFFFu, MessagePaper = 0xFF303030u;
constexpr uint32_t ButtonInk = 0xFFFFFFFFu, ButtonPaper = 0xFF0000AAu, ButtonEdge = 0xFFAAAAAAu;
constexpr uint32_t HighlightEdge = 0xFFFFFF55u;

// The bytes of the UTF-8 character starting at `at`: 1 for a byte that starts none.
std::size_t characterLength(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    if (at + length > utf8.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(utf8[at + i]) & 0xC0) != 0x80) return 1;
    return length;
}

// The text in code page 437, one byte for each character, '?' for what it lacks.
std::string printableCp437(std::string_view utf8) {
    if (std::optional<std::string> whole = utf8ToCp437(utf8)) return *whole;
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = characterLength(utf8, i);
        const std::optional<std::string> one = utf8ToCp437(utf8.substr(i, length));
        out += one && one->size() == 1 ? *one : "?";
        i += length;
    }
    return out;
}

// Lines of at most `columns` characters, broken at the last blank before the limit when there
// is one.
std::vector<std::string> wrapped(const std::string& text, int columns) {
    std::vector<std::string> lines;
    const auto limit = static_cast<std::size_t>(columns);
    std::size_t start = 0;
    while (text.size() - start > limit) {
        std::size_t end = text.rfind(' ', start + limit);
        if (end == std::string::npos || end <= start) end = start + limit;
        lines.push_back(text.substr(start, end - start));
        start = end < text.size() && text[end] == ' ' ? end + 1 : end;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The index of pixel (x, y) in an image `width` pixels wide, row after row.
std::size_t pixelIndex(int width, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
}

// One character's glyph into the image, each of its pixels `scale` x `scale`, its top-left
// pixel at (x, y); what falls outside the image is left out.
void putGlyph(OverlayImage& image, int x, int y, unsigned char character, int cellHeight,
              uint32_t ink, int scale = 1) {
    const std::span<const uint8_t> rows = glyph(character, cellHeight);
    for (int py = 0; py < cellHeight * scale; ++py)
        for (int px = 0; px < CellWidth * scale; ++px) {
            const int at = x + px, down = y + py;
            if (at < 0 || down < 0 || at >= image.width || down >= image.height) continue;
            if (rows[static_cast<std::size_t>(py / scale)] & (0x80 >> (px / scale)))
                image.pixels[pixelIndex(image.width, at, down)] = ink;
        }
}

OverlayImage filled(int width, int height, uint32_t colour) {
    return {width, height, std::vector<uint32_t>(pixelIndex(width, 0, height), colour)};
}

} // namespace

void HostMessages::show(std::string text, uint64_t now) {
    text_ = std::move(text);
    until_ = now + MessageMs;
}

std::optional<std::string> HostMessages::current(uint64_t now) const {
    if (text_.empty() || now >= until_) return std::nullopt;
    return text_;
}

OverlayImage messageImage(std::string_view utf8, int columns) {
    const std::vector<std::string> lines = wrapped(printableCp437(utf8), std::max(8, columns));
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    const int width = static_cast<int>(longest) * CellWidth + 2 * Margin;
    const int height = static_cast<int>(lines.size()) * CellHeight + 2 * Margin;
    OverlayImage image = filled(width, height, MessagePaper);
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t col = 0; col < lines[row].size(); ++col)
            putGlyph(image, Margin + static_cast<int>(col) * CellWidth,
                     Margin + static_cast<int>(row) * CellHeight,
                     static_cast<unsigned char>(lines[row][col]), CellHeight, MessageInk);
    return image;
}

OverlayImage buttonImage(std::string_view label, int width, int height, bool highlighted) {
    assert(width > 0 && height > 0);
    OverlayImage image = filled(width, height, ButtonPaper);
    const uint32_t edge = highlighted ? HighlightEdge : ButtonEdge;
    const int thickness = highlighted ? std::min({2, width, height}) : 1;
    for (int t = 0; t < thickness; ++t) {
        for (int x = 0; x < width; ++x) {
            image.pixels[pixelIndex(width, x, t)] = edge;
            image.pixels[pixelIndex(width, x, height - 1 - t)] = edge;
        }
        for (int y = 0; y < height; ++y) {
            image.pixels[pixelIndex(width, t, y)] = edge;
            image.pixels[pixelIndex(width, width - 1 - t, y)] = edge;
        }
    }
    // The 8-row glyphs, enlarged to about two thirds of the button's height where they fit.
    const std::string text = printableCp437(label);
    const int columns = std::max(1, static_cast<int>(text.size()));
    const int scale = std::max(1, std::min(height * 2 / 3 / 8, width / (CellWidth * columns + 4)));
    const int left = (width - columns * CellWidth * scale) / 2;
    const int top = (height - 8 * scale) / 2;
    for (std::size_t i = 0; i < text.size(); ++i)
        putGlyph(image, left + static_cast<int>(i) * CellWidth * scale, top,
                 static_cast<unsigned char>(text[i]), 8, ButtonInk, scale);
    return image;
}

int overlayScale(PictureSize output) {
    return std::max(1, output.height / 480);
}

ScreenRect messagePlace(PictureSize output, const ScreenRect& picture, PictureSize image) {
    const int largest = overlayScale(output);
    for (int scale = largest; scale >= 1; --scale) {
        const int margin = Margin * scale;
        const int width = image.width * scale, height = image.height * scale;
        const int below = output.height - picture.y - picture.height;
        const bool inBorderBelow = below >= height + 2 * margin && output.width >= width + margin;
        const bool inBorderLeft = picture.x >= width + 2 * margin;
        if (inBorderBelow || inBorderLeft)
            return {margin, output.height - margin - height, width, height};
    }
    // Over the picture's bottom right corner, where the game's prompts at the left stay visible.
    const int margin = Margin * largest;
    const int width = image.width * largest, height = image.height * largest;
    return {std::max(0, output.width - margin - width),
            std::max(0, output.height - margin - height), width, height};
}

ScreenRect outputRect(const PixelRect& area, PictureSize page, const ScreenRect& box) {
    assert(page.width > 0 && page.height > 0);
    const auto x = [&](int px) {
        return box.x + static_cast<int>(static_cast<long>(px) * box.width / page.width);
    };
    const auto y = [&](int py) {
        return box.y + static_cast<int>(static_cast<long>(py) * box.height / page.height);
    };
    return {x(area.x1), y(area.y1), x(area.x2 + 1) - x(area.x1), y(area.y2 + 1) - y(area.y1)};
}

std::vector<KeyChoice> drawnButtons(const ScreenAccepts& accepts) {
    std::vector<KeyChoice> buttons;
    for (const KeyChoice& choice : accepts.choices)
        if (choice.area && !choice.shownByScreen) buttons.push_back(choice);
    return buttons;
}

std::vector<Key> PadFocus::press(const ScreenAccepts& accepts, PadButton button) {
    const std::vector<KeyChoice> buttons = std::holds_alternative<std::monostate>(accepts.shape)
                                               ? drawnButtons(accepts)
                                               : std::vector<KeyChoice>{};
    if (buttons.empty()) return padKeys(accepts, button);
    if (buttons != buttons_) {
        buttons_ = buttons;
        at_.reset();
    }
    const std::size_t count = buttons_.size();
    switch (button) {
    case PadButton::Left:
    case PadButton::Up: at_ = at_ ? (*at_ + count - 1) % count : 0; return {};
    case PadButton::Right:
    case PadButton::Down: at_ = at_ ? (*at_ + 1) % count : 0; return {};
    case PadButton::A:
        if (at_) return buttons_[*at_].keys;
        break;
    default: break;
    }
    return padKeys(accepts, button);
}

std::optional<std::size_t> PadFocus::highlighted(const ScreenAccepts& accepts) const {
    if (!at_ || !std::holds_alternative<std::monostate>(accepts.shape) ||
        drawnButtons(accepts) != buttons_)
        return std::nullopt;
    return at_;
}

} // namespace platform
