#pragma once
// The shown page in the window, in one of the scaling modes, and the way back from a point of
// the window to the emulated pixel shown there.
//
// Sharp scaling runs on the renderer in two passes: the page is drawn with nearest-neighbour
// into a texture of the largest whole multiple of its size that fits the 4:3 box, and that
// texture is drawn into the box with linear filtering. The pixel mode does the same in its own
// box. A renderer without render targets falls back to nearest-neighbour.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct PixelPoint {
    int x, y;
};

class SdlPicture {
  public:
    SdlPicture(SDL_Window* window, SDL_Renderer* renderer, Scaling scaling);
    ~SdlPicture();
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;

    Scaling scaling() const { return scaling_; }

    // Draws the 0xRRGGBB picture of the given size into the whole window, borders included,
    // for the caller to show (SDL_RenderPresent) once its overlay is drawn.
    void draw(const std::vector<uint32_t>& picture, PictureSize size);

    // The box the picture fills in the renderer's output, and the size of the last picture.
    ScreenRect box() const;
    PictureSize pageSize() const { return pageSize_; }

    // The pixel of the last picture drawn under the point (x, y) of the window (in the window's
    // coordinates, as mouse events give them); none outside the picture.
    std::optional<PixelPoint> pixelAt(int x, int y) const;

  private:
    // (Re)makes a texture when the size it needs changed; false when it cannot be had.
    bool ensure(SDL_Texture*& texture, PictureSize& has, PictureSize wanted, int access,
                bool linear);
    void drawSharp(const ScreenRect& box);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Scaling scaling_;
    SDL_Texture* page_ = nullptr;
    PictureSize pageSize_{0, 0};
    SDL_Texture* prescaled_ = nullptr;
    PictureSize prescaledSize_{0, 0};
};

} // namespace platform
