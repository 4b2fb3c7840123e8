#include "display/screen_paths.h"

namespace flipdom {
namespace {

// The tile of the cursor's dotted inside: the odd pixels of every row.
constexpr std::array<uint8_t, 1> DottedTile{0x55};

Pixel squareCentre(const GeometryRow& geometry, const DiscDrawing& drawing, int row, int col) {
    const Pixel corner = squareCorner(geometry, row, col);
    return {corner.x + drawing.centreOffset.x, corner.y + drawing.centreOffset.y};
}

} // namespace

void drawPictureSquares(platform::Video& video, const GeometryRow& geometry,
                        const platform::ImageBuffer& picture,
                        bool (*fromPicture)(int row, int col)) {
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            if (!fromPicture(row, col)) continue;
            const Pixel corner = squareCorner(geometry, row, col);
            video.putImage(corner.x, corner.y, picture, platform::RasterOp::Replace);
        }
}

void captureCursor(platform::Video& video, const GeometryRow& geometry, const DiscDrawing& drawing,
                   BoardScreen& screen) {
    const Pixel centre = squareCentre(geometry, drawing, MarkerRow, MarkerCol);
    video.ellipse(centre.x, centre.y, drawing.cursorRadius, drawing.cursorColour, drawing.aspect);
    video.fillTile(centre.x, centre.y, DottedTile, drawing.cursorColour);
    captureSquare(video, geometry, MarkerRow, MarkerCol, screen.cursor);
}

void drawStartingDiscs(platform::Video& video, const GeometryRow& geometry,
                       const DiscDrawing& drawing, const std::array<StartingDisc, 4>& discs) {
    for (const StartingDisc& disc : discs) {
        const Pixel centre = squareCentre(geometry, drawing, disc.row, disc.col);
        video.ellipse(centre.x, centre.y, drawing.discRadius, drawing.outlineColour,
                      drawing.aspect);
        video.fill(centre.x, centre.y, disc.fillColour, disc.fillBorder);
    }
}

} // namespace flipdom
