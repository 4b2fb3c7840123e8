#pragma once
// Where the picture goes in the window: the largest 4:3 rectangle that fits, centred, with
// black bars on the two other sides. A monitor of the time showed every mode at 4:3, so the
// 640x350 and 640x200 pictures are stretched taller than their pixel counts.

namespace platform {

struct ScreenRect {
    int x, y, width, height;
};

ScreenRect letterbox(int outputWidth, int outputHeight);

} // namespace platform
