#include "game/sdl/sdl_notice.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace kelmot {

namespace {

struct NoticeLook {
    int paddingX, paddingY; // from the panel's edge to the text
    int centreY;            // the panel's middle on the scene
    int emptyW, emptyH;     // the text's room when there is no font
};

constexpr NoticeLook kPauseLook{36, 14, 240, 160, 44};
// Low on the scene: below the hero (rows 192..255) and the cells round him.
constexpr NoticeLook kPlayLook{18, 7, 412, 120, 22};

} // namespace

void SdlNotice::Draw(SDL_Renderer* renderer, std::string_view text, bool ofPlay) {
    if (!renderer)
        return;
    const NoticeLook& look = ofPlay ? kPlayLook : kPauseLook;
    const int paddingX = look.paddingX;
    const int paddingY = look.paddingY;
    SDL_Surface* surface = nullptr;
    if (TTF_Font* font = (ofPlay ? playFont_ : font_).Get()) {
        const SDL_Color ink{255, 236, 170, 255};
        surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), ink);
    }
    const int textW = surface ? surface->w : look.emptyW;
    const int textH = surface ? surface->h : look.emptyH;
    const int textY = look.centreY - textH / 2;
    const SDL_Rect panel{(640 - textW) / 2 - paddingX, textY - paddingY, textW + 2 * paddingX,
                         textH + 2 * paddingY};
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
            const SDL_Rect dst{(640 - textW) / 2, textY, textW, textH};
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(surface);
    }
}

} // namespace kelmot
