// The window's class and icon.

#include "platform/window/window_identity.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/icon.h"

namespace platform {

void nameWindowClass() {
    // SDL takes the class from these variables (Wayland's app id falls back to the X11 one).
    setenv("SDL_VIDEO_X11_WMCLASS", FLIPDOM_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", FLIPDOM_APP_ID, 0);
}

// 64 pixels: sharp in a title bar and a task switcher; the desktop's own theme icon, found
// through the class, serves the larger places.
void setWindowIcon(SDL_Window* window) {
    constexpr int Size = 64;
    std::vector<uint8_t> pixels = paintIcon(Size);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Size, Size, 32, Size * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return; // no icon is no reason to stop the game
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace platform
