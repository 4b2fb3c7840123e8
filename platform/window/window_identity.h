#pragma once
// What the desktop knows the window by: its class (the application id, which names the
// desktop entry and the icons) and its icon.

struct SDL_Window;

namespace platform {

// The window's class for X11 and Wayland, unless the player's environment already names one.
// SDL reads it when its video starts, so this comes before SDL_Init.
void nameWindowClass();

// Gives the window the game's icon, painted from the same drawing as the installed icons.
void setWindowIcon(SDL_Window* window);

} // namespace platform
