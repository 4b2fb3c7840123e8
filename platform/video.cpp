// The adapter's state: modes, pages, palette, clip, and the picture it sends to the monitor.

#include "platform/video.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/failure.h"
#include "platform/text.h"

namespace platform {

namespace {

// What each mode offers: resolution, display pages, the highest attribute and its name.
struct ModeInfo {
    int width;
    int height;
    int pages;
    int maxAttribute;
    const char* name;
};

ModeInfo modeInfo(VideoMode mode) {
    switch (mode) {
    case VideoMode::Text: return {640, 350, 1, 15, "80x25 text mode"};
    case VideoMode::Cga4Colour: return {320, 200, 1, 3, "320x200 4-colour mode"};
    case VideoMode::Cga2Colour: return {640, 200, 1, 1, "640x200 2-colour mode"};
    case VideoMode::Ega16Colour: return {640, 350, 2, 15, "640x350 16-colour mode"};
    }
    // Reached only by a value that is none of the four enumerators, since each of those returns
    // above.
    return {640, 350, 1, 15, "unknown mode"};
}

// The palette a mode switch loads: the EGA's standard 16 colours for text and the 16-colour
// mode; black, light cyan, light magenta and white for 4 colours; black and white for 2.
std::array<uint8_t, 16> defaultPalette(VideoMode mode) {
    switch (mode) {
    // Entries not listed become 0, so attributes 4 to 15 map to black here.
    case VideoMode::Cga4Colour: return {0, 59, 61, 63};
    case VideoMode::Cga2Colour: return {0, 63};
    // Attribute 6 breaks the run: colour 20 has bits 2 and 4 set, red at two thirds and green at
    // one third, which gives the brown 0xAA5500 where 6 would give 0xAAAA00.
    default: return {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    }
}

} // namespace

uint32_t egaColourRgb(int c) {
    assert(0 <= c && c <= 63);
    auto channel = [c](int twoThirdsBit, int oneThirdBit) -> uint32_t {
        // Shift binds tighter than &, so each test picks out one bit of c. The two parts add up to
        // 0x00, 0x55, 0xAA or 0xFF: colour 56 has just the three one-third bits and comes out as
        // 0x555555.
        return (c >> twoThirdsBit & 1 ? 0xAA : 0) + (c >> oneThirdBit & 1 ? 0x55 : 0);
    };
    return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

// text_ is still null during this call, so setMode skips the text layer. The call also allocates
// the first page, which drawRow relies on.
Video::Video(Adapter adapter) : adapter_(adapter) {
    setMode(VideoMode::Text);
}

// All checks come before the first assignment, so a refused mode or page leaves the current mode
// and picture as they were.
void Video::setMode(VideoMode mode, int drawPage, int shownPage) {
    const ModeInfo info = modeInfo(mode);
    if (mode == VideoMode::Ega16Colour && adapter_ == Adapter::Cga)
        throw PlatformFailure("set display mode", info.name, "the adapter is a CGA");
    for (int page : {drawPage, shownPage})
        if (page < 0 || page >= info.pages)
            throw PlatformFailure("set display mode", info.name,
                                  "no display page " + std::to_string(page));
    mode_ = mode;
    width_ = info.width;
    height_ = info.height;
    drawPage_ = drawPage;
    shownPage_ = shownPage;
    // Every page is rebuilt filled with attribute 0, at one byte per pixel whatever the mode. Row
    // pointers taken from drawRow before the switch must not be used afterwards.
    pages_.assign(info.pages, std::vector<uint8_t>(static_cast<std::size_t>(width_) * height_));
    palette_ = defaultPalette(mode);
    // Needs the new width_ and height_, so it follows their assignment.
    resetClip();
    changed();
    // Comes last so that the text layer resets itself against the new mode's size, pages and
    // palette.
    if (text_) text_->resetForMode();
}

// Pixels, palette and clip stay untouched. Drawing to one page while showing the other builds a
// picture unseen, and a second call brings it up.
void Video::setPages(int drawPage, int shownPage) {
    for (int page : {drawPage, shownPage})
        if (page < 0 || page >= static_cast<int>(pages_.size()))
            throw PlatformFailure("set display pages", modeInfo(mode_).name,
                                  "no display page " + std::to_string(page));
    drawPage_ = drawPage;
    shownPage_ = shownPage;
    changed();
}

VideoMode Video::mode() const {
    return mode_;
}
Adapter Video::adapter() const {
    return adapter_;
}
int Video::width() const {
    return width_;
}
int Video::height() const {
    return height_;
}
int Video::drawPage() const {
    return drawPage_;
}
int Video::shownPage() const {
    return shownPage_;
}
int Video::maxAttribute() const {
    return modeInfo(mode_).maxAttribute;
}

void Video::requireGraphics(const char* operation) const {
    if (mode_ == VideoMode::Text)
        throw PlatformFailure(operation, modeInfo(mode_).name, "not available in text mode");
}

void Video::requireColour(const char* operation, int colour) const {
    if (colour < 0 || colour > maxAttribute())
        throw PlatformFailure(operation, "colour " + std::to_string(colour),
                              std::string("out of range in the ") + modeInfo(mode_).name);
}

void Video::setPalette(int attribute, int egaColour) {
    if (adapter_ == Adapter::Cga)
        throw PlatformFailure("set palette", "attribute " + std::to_string(attribute),
                              "the CGA has no palette registers");
    requireColour("set palette", attribute);
    if (egaColour < 0 || egaColour > 63)
        throw PlatformFailure("set palette", "attribute " + std::to_string(attribute),
                              "EGA colour " + std::to_string(egaColour) + " is not in 0..63");
    assert(static_cast<std::size_t>(attribute) < palette_.size());
    palette_[attribute] = static_cast<uint8_t>(egaColour);
    changed();
}

void Video::setClip(int x1, int y1, int x2, int y2) {
    requireGraphics("set clip");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Corners are ordered before clamping. A rectangle wholly off the screen ends up inverted, for
    // example x 700 to 800 on a 640-wide screen gives x1 = 700 and x2 = 639, so inClip accepts no
    // pixel and nothing is plotted.
    clip_ = {std::max(x1, 0), std::max(y1, 0), std::min(x2, width_ - 1), std::min(y2, height_ - 1)};
}

void Video::resetClip() {
    clip_ = {0, 0, width_ - 1, height_ - 1};
}

// Reads the drawing page, which may differ from the shown one, and ignores the clip rectangle.
int Video::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return drawRow(y)[x];
}

uint32_t Video::rgb(int attribute) const {
    assert(0 <= attribute && attribute <= 15);
    return egaColourRgb(palette_[attribute & 15]);
}

std::vector<uint32_t> Video::shownPicture() const {
    std::array<uint32_t, 16> colours;
    // The palette is applied here and not when pixels are drawn, which is why setPalette recolours
    // what is already on the page. Resolving the 16 colours once saves decoding one for every
    // pixel.
    for (int a = 0; a < 16; ++a) colours[a] = rgb(a);
    const std::vector<uint8_t>& page = pages_[shownPage_];
    std::vector<uint32_t> picture(page.size());
    std::transform(page.begin(), page.end(), picture.begin(),
                   [&colours](uint8_t a) { return colours[a & 15]; });
    return picture;
}

uint64_t Video::generation() const {
    return generation_;
}

} // namespace platform
