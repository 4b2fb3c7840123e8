// The 4:3 picture rectangle inside the window.

#include "platform/letterbox.h"

#include <algorithm>

namespace platform {

ScreenRect letterbox(int outputWidth, int outputHeight) {
    const int width = std::min(outputWidth, outputHeight * 4 / 3);
    const int height = std::min(outputHeight, width * 3 / 4);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

} // namespace platform
