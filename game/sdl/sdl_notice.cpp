#include "game/sdl/sdl_notice.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace kelmot {

namespace {
constexpr int kPaddingX = 36;
constexpr int kPaddingY = 14;
} // namespace

void SdlNotice::Draw(SDL_Renderer* renderer, std::string_view text) {
    if (!renderer)
        return;
    SDL_Surface* surface = nullptr;
    if (TTF_Font* font = font_.Get()) {
        const SDL_Color ink{255, 236, 170, 255};
        surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), ink);
    }
    const int textW = surface ? surface->w : 160;
    const int textH = surface ? surface->h : 44;
    const SDL_Rect panel{(640 - textW) / 2 - kPaddingX, (480 - textH) / 2 - kPaddingY, textW + 2 * kPaddingX,
                         textH + 2 * kPaddingY};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A dark panel with a light rim, its corners cut by one pixel.
    SDL_SetRenderDrawColor(renderer, 24, 18, 32, 215);
    const SDL_Rect inner{panel.x + 1, panel.y + 1, panel.w - 2, panel.h - 2};
    SDL_RenderFillRect(renderer, &inner);
    SDL_SetRenderDrawColor(renderer, 255, 236, 170, 255);
    SDL_RenderDrawLine(renderer, panel.x + 2, panel.y, panel.x + panel.w - 3, panel.y);
    SDL_RenderDrawLine(renderer, panel.x + 2, panel.y + panel.h - 1, panel.x + panel.w - 3,
                       panel.y + panel.h - 1);
    SDL_RenderDrawLine(renderer, panel.x, panel.y + 2, panel.x, panel.y + panel.h - 3);
    SDL_RenderDrawLine(renderer, panel.x + panel.w - 1, panel.y + 2, panel.x + panel.w - 1,
                       panel.y + panel.h - 3);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    if (surface) {
        if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface)) {
            const SDL_Rect dst{(640 - textW) / 2, (480 - textH) / 2, textW, textH};
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(surface);
    }
}

} // namespace kelmot
