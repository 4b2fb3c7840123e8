#include "display/board_drawer.h"

namespace flipdom {

BoardDrawer::BoardDrawer(platform::Video& video, const BoardScreen& screen)
    : video_(video), screen_(screen) {}

// A whole square is redrawn, background included, so no trace of the old content is left.
void BoardDrawer::drawSquare(int row, int col, Disc value) {
    const platform::ImageBuffer& image = value == Disc::White   ? screen_.whiteDisc
                                         : value == Disc::Black ? screen_.blackDisc
                                                                : screen_.emptySquare;
    Pixel corner = squareCorner(screen_.geometry, row, col);
    video_.putImage(corner.x, corner.y, image, platform::RasterOp::Replace);
}

// Exclusive-or keeps whatever the square shows underneath the marker.
void BoardDrawer::toggleCursor(int row, int col) {
    Pixel corner = squareCorner(screen_.geometry, row, col);
    video_.putImage(corner.x, corner.y, screen_.cursor, platform::RasterOp::Xor);
}

} // namespace flipdom
