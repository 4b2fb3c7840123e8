// The window's place checked against its frame.

#include "platform/window/window_keeper.h"

namespace platform {

WindowKeeper::WindowKeeper(const ScreenRect& usable, int requestedScale,
                           const std::optional<ScreenRect>& remembered)
    : usable_(usable), requestedScale_(requestedScale), keep_(remembered) {}

Placement WindowKeeper::first() const {
    return placeWindow(usable_, {}, requestedScale_, keep_);
}

void WindowKeeper::shownWindowed(uint64_t now) {
    checkUntil_ = now + FrameWaitMs;
}

std::optional<Placement> WindowKeeper::check(const WindowFrame& frame, const ScreenRect& inside,
                                             uint64_t now) {
    if (!checking()) return std::nullopt;
    if (now > checkUntil_) {
        checkUntil_ = 0;
        return std::nullopt;
    }
    if ((frame.top | frame.left | frame.bottom | frame.right) == 0) return std::nullopt;
    checkUntil_ = 0;
    const Placement placement = placeWindow(usable_, frame, requestedScale_, keep_);
    // From now on the window keeps this place; a scale asked for has done its work.
    keep_ = placement.geometry;
    requestedScale_ = 0;
    if (placement.geometry == inside) return std::nullopt;
    return placement;
}

void WindowKeeper::moved(const ScreenRect& inside) {
    if (!checking()) keep_ = inside;
}

} // namespace platform
