#pragma once
// The window's place kept across full screen and the window manager's frame. A window is
// placed before the window manager has framed it, so the frame is not known yet; and a window
// that opened in full screen has never been framed when it first goes back to a window, so
// the window manager puts its frame, not its inside, where the inside was to go (the inside
// then lands the frame's width to the right and its title bar's height lower, session after
// session). Each time the window shows out of full screen, its place is checked once the
// frame is known, and moved back where it belongs: the place it is to keep, or centred with
// the frame when it has none.

#include <cstdint>
#include <optional>

#include "platform/window/window_placement.h"

namespace platform {

class WindowKeeper {
  public:
    // How long the frame is waited for after the window shows.
    static constexpr uint64_t FrameWaitMs = 1000;

    // requestedScale 0: none asked for; `remembered`: the place and size to keep, if any.
    WindowKeeper(const ScreenRect& usable, int requestedScale,
                 const std::optional<ScreenRect>& remembered);

    // Where the window opens, before any frame is known.
    Placement first() const;

    // The window shows out of full screen (at the start or on leaving full screen) at `now`
    // milliseconds: its place is to be checked.
    void shownWindowed(uint64_t now);
    void wentFullscreen() { checkUntil_ = 0; }
    bool checking() const { return checkUntil_ != 0; }

    // While checking: the frame as the window system reports it (all zero before the window
    // manager framed the window) and the inside's place now. Once the frame is known, the
    // placement to move the window to when it is not there; nothing otherwise. The check ends
    // once the frame is known or the wait is over.
    std::optional<Placement> check(const WindowFrame& frame, const ScreenRect& inside,
                                   uint64_t now);

    // The player moved or resized the window out of full screen: that place is kept from now on
    // (moves during a check are the window manager's own and are passed over).
    void moved(const ScreenRect& inside);

  private:
    ScreenRect usable_;
    int requestedScale_;
    std::optional<ScreenRect> keep_;
    uint64_t checkUntil_ = 0; // 0: no check
};

} // namespace platform
