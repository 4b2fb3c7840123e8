#pragma once
// Where the picture goes in the window. A monitor of the time showed every mode at 4:3, so the
// 640x350 and 640x200 pictures are shown taller than their pixel counts, in the largest 4:3
// rectangle that fits, centred, with black bars on the two other sides; the pixel mode keeps
// every emulated row the same whole number of window rows as well.

namespace platform {

// How the emulated pixels become the window's: sharp (each pixel repeated the largest whole
// number of times that fits, then linear filtering to the 4:3 size, so that all pixels come out
// the same size and only their edges blend), pixel (as sharp, in a 4:3 box whose height is a
// whole multiple of the rows, so that rows never blend; black borders around) and nearest
// (every window pixel takes the nearest emulated one, so rows differ by a pixel).
enum class Scaling { Sharp, Pixel, Nearest };

struct ScreenRect {
    int x, y, width, height;
    bool operator==(const ScreenRect&) const = default;
};

struct PictureSize {
    int width, height;
    bool operator==(const PictureSize&) const = default;
};

// The largest 4:3 rectangle in the output, centred.
ScreenRect letterbox(int outputWidth, int outputHeight);

// The picture's rectangle for a scaling mode: the 4:3 letterbox for sharp and nearest; for
// pixel, the largest 4:3 box whose height is a whole multiple of the picture's rows and whose
// width is at least the picture's columns, centred (as the vertical integer scaling of DOS
// emulators), or the letterbox when none fits.
ScreenRect pictureBox(Scaling scaling, PictureSize output, PictureSize picture);

// The first step of sharp scaling into a box: the picture repeated the largest whole number of
// times that fits the box in each direction, at least once.
PictureSize sharpPrescale(PictureSize picture, PictureSize box);

} // namespace platform
