#pragma once
// Where the window opens and how large: centred on the display's usable area (the desktop
// without its panels) at the largest multiple of 320x240 (from 640x480 up) that fits with the
// window's frame, or at the remembered place and size when they still fit, or at the scale asked
// for when it fits (else the largest that does, with a notice). Never larger than the usable area.

#include <optional>
#include <string>

#include "platform/letterbox.h"

namespace platform {

// The window manager's decorations around the window's inside, in pixels.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Placement {
    ScreenRect geometry; // the window's inside, in desktop coordinates
    PictureSize minimum; // the smallest size the window may be given
    std::string notice;  // a scale asked for that does not fit: why the window is smaller
};

// requestedScale 0: none asked for. `remembered` is used only when no scale is asked for.
Placement placeWindow(const ScreenRect& usable, const WindowFrame& frame, int requestedScale,
                      const std::optional<ScreenRect>& remembered);

} // namespace platform
