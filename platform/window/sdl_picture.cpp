// The picture's scaling on the renderer.

#include "platform/window/sdl_picture.h"

#include <SDL.h>

namespace platform {

SdlPicture::SdlPicture(SDL_Window* window, SDL_Renderer* renderer, Scaling scaling)
    : window_(window), renderer_(renderer), scaling_(scaling) {
    if (scaling_ != Scaling::Nearest && !SDL_RenderTargetSupported(renderer_))
        scaling_ = Scaling::Nearest;
}

SdlPicture::~SdlPicture() {
    if (prescaled_) SDL_DestroyTexture(prescaled_);
    if (page_) SDL_DestroyTexture(page_);
}

ScreenRect SdlPicture::box() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return pictureBox(scaling_, {width, height}, pageSize_);
}

bool SdlPicture::ensure(SDL_Texture*& texture, PictureSize& has, PictureSize wanted, int access,
                        bool linear) {
    if (texture && has == wanted) return true;
    if (texture) SDL_DestroyTexture(texture);
    texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, access, wanted.width, wanted.height);
    has = texture ? wanted : PictureSize{0, 0};
    if (texture)
        SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture != nullptr;
}

// Nearest-neighbour to the whole multiple, then linear into the box. In the pixel mode the
// box's height is the whole multiple: only the columns blend at their edges.
void SdlPicture::drawSharp(const ScreenRect& box) {
    const PictureSize size = sharpPrescale(pageSize_, {box.width, box.height});
    if (!ensure(prescaled_, prescaledSize_, size, SDL_TEXTUREACCESS_TARGET, true) ||
        SDL_SetRenderTarget(renderer_, prescaled_) != 0) {
        const SDL_Rect target{box.x, box.y, box.width, box.height};
        SDL_RenderCopy(renderer_, page_, nullptr, &target);
        return;
    }
    SDL_RenderCopy(renderer_, page_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &target);
}

void SdlPicture::draw(const std::vector<uint32_t>& picture, PictureSize size) {
    if (!ensure(page_, pageSize_, size, SDL_TEXTUREACCESS_STREAMING, false)) return;
    SDL_UpdateTexture(page_, nullptr, picture.data(), size.width * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const ScreenRect target = box();
    if (scaling_ != Scaling::Nearest) {
        drawSharp(target);
    } else {
        const SDL_Rect rect{target.x, target.y, target.width, target.height};
        SDL_RenderCopy(renderer_, page_, nullptr, &rect);
    }
}

std::optional<PixelPoint> SdlPicture::pixelAt(int x, int y) const {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (windowWidth <= 0 || windowHeight <= 0 || pageSize_.width == 0) return std::nullopt;
    // Output pixels per window point differ from 1 on high-density displays.
    const long outX = static_cast<long>(x) * outputWidth / windowWidth;
    const long outY = static_cast<long>(y) * outputHeight / windowHeight;
    const ScreenRect b = box();
    if (outX < b.x || outY < b.y || outX >= b.x + b.width || outY >= b.y + b.height)
        return std::nullopt;
    return PixelPoint{static_cast<int>((outX - b.x) * pageSize_.width / b.width),
                      static_cast<int>((outY - b.y) * pageSize_.height / b.height)};
}

} // namespace platform
