#include "display/game_palette.h"
#include "display/screen_paths.h"
#include "platform/picture.h"

namespace flipdom {
namespace {

constexpr int BackgroundColour = 1; // EGA colour of attribute 0, dark blue
constexpr int CursorRingAttribute = 4;
constexpr int OutlineAttribute = 3;
constexpr int CursorRadius = 10;
constexpr int DiscRadius = 18;
constexpr double Aspect = 0.8;        // vertical radius / horizontal radius on the 350-line screen
constexpr Pixel CentreOffset{22, 17}; // from a square's corner to its centre

// The board and one pixel more to the right and below, in absolute coordinates.
constexpr int ClipLeft = 126, ClipTop = 20, ClipRight = 494, ClipBottom = 300;

struct StartingDisc {
    int row;
    int col;
    int fillAttribute;
};
constexpr std::array<StartingDisc, 4> StartingDiscs{{
    {4, 4, WhiteDiscColour.attribute},
    {5, 5, WhiteDiscColour.attribute},
    {4, 5, BlackDiscColour.attribute},
    {5, 4, BlackDiscColour.attribute},
}};

Pixel squareCentre(const GeometryRow& geometry, int row, int col) {
    Pixel corner = squareCorner(geometry, row, col);
    return {corner.x + CentreOffset.x, corner.y + CentreOffset.y};
}

// The cursor marker on the blank screen: a ring with a dotted inside, so that drawing it with
// exclusive-or over any square leaves the square recognisable and a second drawing removes it.
void captureCursor(platform::Video& video, const GeometryRow& geometry, BoardScreen& screen) {
    Pixel centre = squareCentre(geometry, MarkerRow, MarkerCol);
    video.ellipse(centre.x, centre.y, CursorRadius, CursorRingAttribute, Aspect);
    video.fillTile(centre.x, centre.y, DottedTile, CursorRingAttribute);
    captureSquare(video, geometry, MarkerRow, MarkerCol, screen.cursor);
}

void drawStartingDiscs(platform::Video& video, const GeometryRow& geometry) {
    for (const StartingDisc& disc : StartingDiscs) {
        Pixel centre = squareCentre(geometry, disc.row, disc.col);
        video.ellipse(centre.x, centre.y, DiscRadius, OutlineAttribute, Aspect);
        video.fill(centre.x, centre.y, disc.fillAttribute, OutlineAttribute);
    }
}

} // namespace

// The board is put together on the hidden page and shown complete; the disc images are then
// taken from the screen, so that they carry the square's own background.
void buildEgaScreen(platform::Machine& machine, const GeometryRow& geometry, BoardScreen& screen) {
    platform::Video& video = machine.video;
    video.setMode(platform::VideoMode::Ega16Colour, 0, 1);
    machine.text.setBackground(BackgroundColour);
    platform::loadPicture(machine.disk, "flipdom.ega", screen.emptySquare);
    video.setClip(ClipLeft, ClipTop, ClipRight, ClipBottom);
    captureCursor(video, geometry, screen);
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            Pixel corner = squareCorner(geometry, row, col);
            video.putImage(corner.x, corner.y, screen.emptySquare, platform::RasterOp::Replace);
        }
    screen.geometry = geometry;
    video.setPalette(WhiteDiscColour.attribute, WhiteDiscColour.egaColour);
    video.setPalette(BlackDiscColour.attribute, BlackDiscColour.egaColour);
    drawStartingDiscs(video, geometry);
    for (PaletteEntry entry : GamePalette) video.setPalette(entry.attribute, entry.egaColour);
    video.setPages(0, 0);
    captureSquare(video, geometry, 4, 4, screen.whiteDisc);
    captureSquare(video, geometry, 5, 4, screen.blackDisc);
}

} // namespace flipdom
