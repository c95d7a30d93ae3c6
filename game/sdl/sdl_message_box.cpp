#include "game/sdl/sdl_message_box.h"

#include "game/sdl/sdl_screen.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <vector>

namespace kelmot {

std::string FindFontFile(const char* pattern) {
    std::string file;
    if (!FcInit())
        return file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat)
        return file;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

namespace {

std::vector<std::string> SplitText(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        if (text[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(text[i]);
    }
    return lines;
}

// Reads the box's events: `done` once it is answered or closed; true when it needs a redraw.
bool ReadBoxEvents(const SDL_Rect& button, bool& done) {
    bool redraw = false;
    SDL_Event event;
    while (!done && SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            done = true;
        redraw = redraw || event.type == SDL_WINDOWEVENT;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode k = event.key.keysym.sym;
            done = done || k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE || k == SDLK_ESCAPE;
        }
        if (event.type == SDL_MOUSEBUTTONUP) {
            const SDL_Point p{event.button.x, event.button.y};
            done = done || SDL_PointInRect(&p, &button);
        }
    }
    return redraw;
}

} // namespace

bool ShowDrawnMessageBox(const std::string& title, const std::string& text, bool critical) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const bool ttfStarted = TTF_WasInit() == 0 && TTF_Init() == 0;
    const std::string fontFile = FindFontFile("Arial");
    TTF_Font* font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), 15);
    if (!font) {
        if (ttfStarted)
            TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const SDL_Color black{0, 0, 0, 255};
    std::vector<SDL_Surface*> lines;
    int textW = 0, textH = 0;
    for (const std::string& line : SplitText(text)) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.empty() ? " " : line.c_str(), black);
        if (s) {
            textW = std::max(textW, s->w);
            textH += s->h;
            lines.push_back(s);
        }
    }
    SDL_Surface* ok = TTF_RenderUTF8_Blended(font, "OK", black);
    const int mark = critical ? 40 : 0;
    const int width = std::max(240, textW + mark + 48), height = textH + 90;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_ALWAYS_ON_TOP);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    const SDL_Rect button{width / 2 - 40, height - 44, 80, 28};
    bool done = renderer == nullptr;
    bool redraw = true;
    while (!done) {
        if (redraw) {
            SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
            SDL_RenderClear(renderer);
            if (critical) { // a red square with a white bar: the error sign
                const SDL_Rect sign{20, 20, 28, 28}, bar{25, 31, 18, 6};
                SDL_SetRenderDrawColor(renderer, 200, 30, 30, 255);
                SDL_RenderFillRect(renderer, &sign);
                SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
                SDL_RenderFillRect(renderer, &bar);
            }
            int y = 22;
            for (SDL_Surface* s : lines) {
                if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s)) {
                    const SDL_Rect at{24 + mark, y, s->w, s->h};
                    SDL_RenderCopy(renderer, t, nullptr, &at);
                    SDL_DestroyTexture(t);
                }
                y += s->h;
            }
            SDL_SetRenderDrawColor(renderer, 225, 225, 225, 255);
            SDL_RenderFillRect(renderer, &button);
            SDL_SetRenderDrawColor(renderer, 120, 120, 120, 255);
            SDL_RenderDrawRect(renderer, &button);
            if (ok) {
                if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, ok)) {
                    const SDL_Rect at{button.x + (button.w - ok->w) / 2, button.y + (button.h - ok->h) / 2,
                                      ok->w, ok->h};
                    SDL_RenderCopy(renderer, t, nullptr, &at);
                    SDL_DestroyTexture(t);
                }
            }
            SDL_RenderPresent(renderer);
        }
        PauseForEvents();
        redraw = ReadBoxEvents(button, done);
    }
    for (SDL_Surface* s : lines)
        SDL_FreeSurface(s);
    if (ok)
        SDL_FreeSurface(ok);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    TTF_CloseFont(font);
    if (ttfStarted)
        TTF_Quit();
    // Closing the box is not closing the game: a quit it caused is dropped.
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return window != nullptr;
}

} // namespace kelmot
