// The picture's rectangle in the window, for each scaling mode.

#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whole multiples (kx, ky) of the picture that fit, the shape nearest 4:3 (measured as the
// distance of the logarithms, so that too wide and too tall weigh alike), the larger on a tie.
ScreenRect pixelBox(PictureSize output, PictureSize picture) {
    const int mostX = output.width / picture.width, mostY = output.height / picture.height;
    if (mostX < 1 || mostY < 1) return letterbox(output.width, output.height);
    int bestX = 1, bestY = 1;
    double bestError = INFINITY;
    for (int kx = 1; kx <= mostX; ++kx) {
        for (int ky = 1; ky <= mostY; ++ky) {
            const double shape = double(kx * picture.width) / (ky * picture.height);
            const double error = std::abs(std::log(shape * 3 / 4));
            const bool larger = kx * ky > bestX * bestY;
            if (error < bestError - 1e-9 || (error < bestError + 1e-9 && larger)) {
                bestX = kx, bestY = ky, bestError = error;
            }
        }
    }
    const int width = bestX * picture.width, height = bestY * picture.height;
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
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
