#pragma once
// Lettering for the pictures: the character generator's 8x14 glyphs, set at any pixel.

#include <string_view>

#include "platform/video.h"

namespace flipdom {

// Each glyph takes only the columns it uses, plus one blank column; a blank is 4 pixels wide.
// Set this way the labels fit the narrow rectangles of the settings screen.
int textWidth(std::string_view text);

// Draws the glyph pixels of `text` in `colour` with the top-left corner of the first glyph's
// cell at (x, y); the pixels between the strokes are left as they are.
void drawText(platform::Video& video, int x, int y, std::string_view text, int colour);

} // namespace flipdom
