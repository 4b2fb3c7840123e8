// The window's first place and size.

#include "platform/window/window_placement.h"

#include <algorithm>

namespace platform {

namespace {

constexpr PictureSize Base{640, 480};
constexpr PictureSize Small{320, 240};

std::string sizeText(PictureSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The largest whole multiple of 640x480 inside `room`, 0 when not even one fits.
int fittingScale(PictureSize room) {
    return std::min(room.width / Base.width, room.height / Base.height);
}

// The default size: the largest multiple of 320x240 from 640x480 up that fits (960x720 is as
// sharp as 1280x960: each 640x350 pixel 1.5 times as large, rows and columns prescaled to the
// same whole number and blended alike), or on a display too small for 640x480, the largest
// 4:3 size that fits (but no smaller than the minimum).
PictureSize fittingSize(PictureSize room) {
    if (const int halves = std::min(room.width / Small.width, room.height / Small.height);
        halves >= 2)
        return {Small.width * halves, Small.height * halves};
    const int width = std::max(Small.width, std::min(room.width, room.height * 4 / 3));
    return {width, width * 3 / 4};
}

bool fits(PictureSize size, PictureSize room, PictureSize minimum) {
    return size.width >= minimum.width && size.height >= minimum.height &&
           size.width <= room.width && size.height <= room.height;
}

// The inside of a window of this size centred, frame and all, in the usable area.
ScreenRect centred(const ScreenRect& usable, const WindowFrame& frame, PictureSize room,
                   PictureSize size) {
    return {usable.x + frame.left + (room.width - size.width) / 2,
            usable.y + frame.top + (room.height - size.height) / 2, size.width, size.height};
}

// Whether the window with its frame lies wholly in the usable area.
bool inside(const ScreenRect& usable, const WindowFrame& frame, const ScreenRect& window) {
    return window.x - frame.left >= usable.x && window.y - frame.top >= usable.y &&
           window.x + window.width + frame.right <= usable.x + usable.width &&
           window.y + window.height + frame.bottom <= usable.y + usable.height;
}

} // namespace

Placement placeWindow(const ScreenRect& usable, const WindowFrame& frame, int requestedScale,
                      const std::optional<ScreenRect>& remembered) {
    const PictureSize room{std::max(1, usable.width - frame.left - frame.right),
                           std::max(1, usable.height - frame.top - frame.bottom)};
    Placement placement;
    placement.minimum = room.width >= Base.width && room.height >= Base.height ? Base : Small;
    const PictureSize fitting = fittingSize(room);
    if (requestedScale > 0) {
        const PictureSize asked{Base.width * requestedScale, Base.height * requestedScale};
        const PictureSize size = requestedScale <= fittingScale(room) ? asked : fitting;
        if (size != asked)
            placement.notice = "--scale " + std::to_string(requestedScale) + " (" +
                               sizeText(asked) + ") does not fit on the screen (" + sizeText(room) +
                               " free): the window opens at " + sizeText(size);
        placement.geometry = centred(usable, frame, room, size);
        return placement;
    }
    if (remembered) {
        const PictureSize size{remembered->width, remembered->height};
        if (fits(size, room, placement.minimum)) {
            placement.geometry = inside(usable, frame, *remembered)
                                     ? *remembered
                                     : centred(usable, frame, room, size);
            return placement;
        }
    }
    placement.geometry = centred(usable, frame, room, fitting);
    return placement;
}

} // namespace platform
