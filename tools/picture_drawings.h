#pragma once
// The game's pictures, drawn with the adapter's own operations and copied off the screen.

#include "platform/video.h"

namespace flipdom {

// A picture as the game loads it: the image and the mode it is drawn in.
struct Picture {
    platform::ImageBuffer image;
    platform::VideoMode mode;
};

// "flipdom.ega": one empty 46x35 square, felt of attribute 10 framed by black grid lines.
Picture drawEgaSquare(platform::Video& video);

// "flipdom.cga": the same square at 46x20 in 2 colours, its felt dithered like the centre
// squares of the CGA board.
Picture drawCgaSquare(platform::Video& video);

// "fdmlab.ega": the strip along the top edge of the title box, a row of discs on the felt.
Picture drawLabel(platform::Video& video);

} // namespace flipdom
