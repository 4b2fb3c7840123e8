#pragma once
// The window's overlay (window_overlay.h) drawn on the renderer, after the picture and before
// the frame is shown.

#include <optional>
#include <string>
#include <vector>

#include "platform/window/window_overlay.h"

struct SDL_Renderer;

namespace platform {

// What the overlay shows: compared with what was drawn to know when to draw again.
struct OverlayContent {
    std::optional<std::string> message;
    std::vector<KeyChoice> buttons;
    std::optional<std::size_t> highlighted; // the gamepad's, by index in buttons
    bool operator==(const OverlayContent&) const = default;
};

// Draws the content on the renderer's output, the picture of `page` pixels being in `box`.
void drawOverlay(SDL_Renderer* renderer, const OverlayContent& content, PictureSize page,
                 const ScreenRect& box);

} // namespace platform
