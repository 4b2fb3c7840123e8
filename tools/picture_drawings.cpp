#include "tools/picture_drawings.h"

#include <array>
#include <cstdint>

namespace flipdom {
namespace {

// Attributes of the EGA game palette.
constexpr int Felt = 10;
constexpr int WhiteDisc = 2;
constexpr int BlackLine = 3;

// The square images and the label's buffer, as large as the game's buffers that hold them.
constexpr std::size_t SquareCapacity = 1200;
constexpr std::size_t LabelCapacity = 8004;

constexpr int SquareWidth = 46;
constexpr int EgaSquareHeight = 35;
constexpr int CgaSquareHeight = 20;

// The CGA felt and where it is drawn: the corner of a lower centre square of the board, so that
// the dither has the phase of the centre felt that the game draws there itself.
constexpr std::array<uint8_t, 2> CgaFeltTile{0x88, 0x22};
constexpr int CgaCornerX = 264;
constexpr int CgaCornerY = 85;

constexpr int LabelWidth = 104; // the width of the title box
constexpr int LabelHeight = 7;  // the lower half of its top row
constexpr int LabelDiscs = 10;
constexpr int LabelDiscSpacing = 10;

} // namespace

// Every square carries a line on all four edges, so neighbouring squares meet in a 2-pixel line
// and the board's outer edge is closed. The lines lie outside the disc outline.
Picture drawEgaSquare(platform::Video& video) {
    video.setMode(platform::VideoMode::Ega16Colour);
    int right = SquareWidth - 1, bottom = EgaSquareHeight - 1;
    video.box(0, 0, right, bottom, Felt, true);
    video.box(0, 0, right, bottom, BlackLine, false);
    Picture picture{platform::ImageBuffer(SquareCapacity), platform::VideoMode::Ega16Colour};
    video.getImage(0, 0, right, bottom, picture.image);
    return picture;
}

// White lines on all four edges around a sparse dither, so that Black discs (white outlines
// around black) and White discs (filled white) both stand out from the felt.
Picture drawCgaSquare(platform::Video& video) {
    video.setMode(platform::VideoMode::Cga2Colour);
    int x = CgaCornerX, y = CgaCornerY;
    int right = x + SquareWidth - 1, bottom = y + CgaSquareHeight - 1;
    video.box(x, y, right, bottom, 1, false);
    video.fillTile(x + 1, y + 1, CgaFeltTile, 1);
    Picture picture{platform::ImageBuffer(SquareCapacity), platform::VideoMode::Cga2Colour};
    video.getImage(x, y, right, bottom, picture.image);
    return picture;
}

// A black bar like the box's top edge, holding a green band with small White and Black discs
// in turn.
Picture drawLabel(platform::Video& video) {
    video.setMode(platform::VideoMode::Ega16Colour);
    int right = LabelWidth - 1, bottom = LabelHeight - 1;
    video.box(0, 0, right, bottom, BlackLine, true);
    video.box(1, 1, right - 1, bottom - 1, Felt, true);
    int firstX = (LabelWidth - (LabelDiscs - 1) * LabelDiscSpacing) / 2;
    for (int i = 0; i < LabelDiscs; ++i) {
        int cx = firstX + i * LabelDiscSpacing, cy = LabelHeight / 2;
        video.ellipse(cx, cy, 4, BlackLine, 0.5);
        video.fill(cx, cy, i % 2 == 0 ? WhiteDisc : BlackLine, BlackLine);
    }
    Picture picture{platform::ImageBuffer(LabelCapacity), platform::VideoMode::Ega16Colour};
    video.getImage(0, 0, right, bottom, picture.image);
    return picture;
}

} // namespace flipdom
