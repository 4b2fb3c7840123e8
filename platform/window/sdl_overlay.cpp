// The overlay's images as textures, drawn with nearest-neighbour scaling and alpha blending.

#include "platform/window/sdl_overlay.h"

#include <SDL.h>

namespace platform {

namespace {

void drawImage(SDL_Renderer* renderer, const OverlayImage& image, const ScreenRect& place) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_DestroyTexture(texture);
}

} // namespace

void drawOverlay(SDL_Renderer* renderer, const OverlayContent& content, PictureSize page,
                 const ScreenRect& box) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const PictureSize output{width, height};
    if (page.width > 0 && page.height > 0)
        for (std::size_t i = 0; i < content.buttons.size(); ++i) {
            const KeyChoice& button = content.buttons[i];
            const ScreenRect place = outputRect(*button.area, page, box);
            if (place.width > 0 && place.height > 0)
                drawImage(
                    renderer,
                    buttonImage(button.label, place.width, place.height, content.highlighted == i),
                    place);
        }
    if (content.message) {
        const int scale = overlayScale(output);
        const OverlayImage image = messageImage(*content.message, width / (8 * scale) - 4);
        drawImage(renderer, image, messagePlace(output, box, {image.width, image.height}));
    }
}

} // namespace platform
