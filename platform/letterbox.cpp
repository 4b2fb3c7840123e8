// The picture's rectangle in the window, for each scaling mode.

#include "platform/letterbox.h"

#include <algorithm>

namespace platform {

namespace {

// The vertical whole-number scaling of the DOS emulators: every emulated row repeated the same
// whole number of times, the most that fit with the 4:3 width beside them, and that width no
// narrower than the picture's own, so that no column is lost.
ScreenRect pixelBox(PictureSize output, PictureSize picture) {
    for (int rows = output.height / picture.height; rows >= 1; --rows) {
        const int height = rows * picture.height;
        const int width = (height * 4 + 1) / 3; // 4:3, rounded
        if (width <= output.width && width >= picture.width)
            return {(output.width - width) / 2, (output.height - height) / 2, width, height};
    }
    return letterbox(output.width, output.height);
}

} // namespace

ScreenRect letterbox(int outputWidth, int outputHeight) {
    const int width = std::min(outputWidth, outputHeight * 4 / 3);
    const int height = std::min(outputHeight, width * 3 / 4);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

ScreenRect pictureBox(Scaling scaling, PictureSize output, PictureSize picture) {
    if (scaling == Scaling::Pixel) return pixelBox(output, picture);
    return letterbox(output.width, output.height);
}

PictureSize sharpPrescale(PictureSize picture, PictureSize box) {
    return {picture.width * std::max(1, box.width / picture.width),
            picture.height * std::max(1, box.height / picture.height)};
}

} // namespace platform
