#include "display/game_palette.h"
#include "display/screen_paths.h"
#include "platform/picture.h"

namespace flipdom {
namespace {

constexpr int BackgroundColour = 1; // EGA colour of attribute 0, dark blue
constexpr int CursorRingAttribute = 4;
constexpr int OutlineAttribute = 3;
constexpr DiscDrawing Discs{.centreOffset = {22, 17},
                            .aspect = 0.8, // on the 350-line screen
                            .cursorRadius = 10,
                            .cursorColour = CursorRingAttribute,
                            .discRadius = 18,
                            .outlineColour = OutlineAttribute};

// The board and one pixel more to the right and below, in absolute coordinates.
constexpr int ClipLeft = 126, ClipTop = 20, ClipRight = 494, ClipBottom = 300;

// Each disc is filled in its own attribute up to its ring.
constexpr std::array<StartingDisc, 4> StartingDiscs{{
    {4, 4, WhiteDiscColour.attribute, OutlineAttribute},
    {5, 5, WhiteDiscColour.attribute, OutlineAttribute},
    {4, 5, BlackDiscColour.attribute, OutlineAttribute},
    {5, 4, BlackDiscColour.attribute, OutlineAttribute},
}};

} // namespace

// The board is put together on the hidden page and shown complete; the disc images are then
// taken from the screen, so that they carry the square's own background.
void buildEgaScreen(platform::Machine& machine, const GeometryRow& geometry, BoardScreen& screen) {
    platform::Video& video = machine.video;
    video.setMode(platform::VideoMode::Ega16Colour, 0, 1);
    machine.text.setBackground(BackgroundColour);
    platform::loadPicture(machine.disk, "flipdom.ega", screen.emptySquare);
    video.setClip(ClipLeft, ClipTop, ClipRight, ClipBottom);
    captureCursor(video, geometry, Discs, screen);
    drawPictureSquares(video, geometry, screen.emptySquare, [](int, int) { return true; });
    screen.geometry = geometry;
    video.setPalette(WhiteDiscColour);
    video.setPalette(BlackDiscColour);
    drawStartingDiscs(video, geometry, Discs, StartingDiscs);
    for (PaletteEntry entry : GamePalette) video.setPalette(entry);
    video.setPages(0, 0);
    captureSquare(video, geometry, 4, 4, screen.whiteDisc);
    captureSquare(video, geometry, 5, 4, screen.blackDisc);
}

} // namespace flipdom
