#include "display/screen_paths.h"
#include "platform/picture.h"

namespace flipdom {
namespace {

constexpr int Ink = 1; // white; 0 is black
constexpr int Paper = 0;
constexpr DiscDrawing Discs{.centreOffset = {22, 10},
                            .aspect = 0.45, // on the 200-line screen
                            .cursorRadius = 10,
                            .cursorColour = Ink,
                            .discRadius = 17,
                            .outlineColour = Ink};

// Around the board, in absolute coordinates.
constexpr int ClipLeft = 126, ClipTop = 4, ClipRight = 494, ClipBottom = 170;

// The felt of the centre squares: rows 10001000 and 00100010.
constexpr std::array<uint8_t, 2> FeltTile{0x88, 0x22};

// White discs are filled with ink; Black discs keep the paper inside their outline.
constexpr std::array<StartingDisc, 4> StartingDiscs{{
    {4, 4, Ink, Ink},
    {5, 5, Ink, Ink},
    {4, 5, Paper, Paper},
    {5, 4, Paper, Paper},
}};

bool isOutsideTheCentre(int row, int col) {
    return !((row == 4 || row == 5) && (col == 4 || col == 5));
}

// The felt around the centre discs and the grid lines between and around the centre squares:
// both centre columns keep their own edge lines, so they are parted by a 2-pixel line.
void drawCentreBackground(platform::Video& video, const GeometryRow& geometry) {
    Pixel topLeft = squareCorner(geometry, 4, 4);
    Pixel middle = squareCorner(geometry, 5, 5);
    Pixel below = squareCorner(geometry, 6, 6);
    int right = below.x - 1;
    video.fillTile(middle.x, middle.y, FeltTile, Ink);
    video.line(middle.x, topLeft.y, middle.x, below.y, Ink);
    video.line(right, topLeft.y, right, below.y, Ink);
    video.line(middle.x - 1, topLeft.y, middle.x - 1, below.y, Ink);
    video.line(topLeft.x, topLeft.y, topLeft.x, below.y, Ink);
    video.line(topLeft.x, middle.y, right, middle.y, Ink);
}

} // namespace

// The centre squares are never drawn from the picture: their felt and lines are drawn around
// the discs, and the disc images are then taken from the lower centre squares.
void buildCgaScreen(platform::Machine& machine, const GeometryRow& geometry, BoardScreen& screen) {
    platform::Video& video = machine.video;
    machine.text.setWholeWindow();
    machine.text.clearScreen();
    video.setMode(platform::VideoMode::Cga4Colour);
    video.setMode(platform::VideoMode::Cga2Colour);
    platform::loadPicture(machine.disk, "flipdom.cga", screen.emptySquare);
    video.setClip(ClipLeft, ClipTop, ClipRight, ClipBottom);
    captureCursor(video, geometry, Discs, screen);
    drawPictureSquares(video, geometry, screen.emptySquare, isOutsideTheCentre);
    screen.geometry = geometry;
    drawStartingDiscs(video, geometry, Discs, StartingDiscs);
    drawCentreBackground(video, geometry);
    captureSquare(video, geometry, 5, 5, screen.whiteDisc);
    captureSquare(video, geometry, 5, 4, screen.blackDisc);
    Pixel marker = squareCorner(geometry, MarkerRow, MarkerCol);
    video.putImage(marker.x, marker.y, screen.whiteDisc, platform::RasterOp::Replace);
}

} // namespace flipdom
