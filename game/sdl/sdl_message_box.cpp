#include "game/sdl/sdl_message_box.h"

#include "game/message_box_look.h"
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

// What the box's events came to so far.
struct BoxState {
    Uint32 windowId = 0;
    DrawnBoxOutcome outcome = DrawnBoxOutcome::NotShown; // NotShown while the box stands
    bool focused = false;                                // the box has the keyboard
    bool redraw = true;
};

// Gives the box the keyboard. Without a window manager nobody else does (keys would go to
// the window under the pointer), and X takes the focus only for a window on the screen: this
// is done again on each showing or exposure until the box has it.
void TakeKeyboard(SDL_Window* window) {
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

void ReadBoxEvents(SDL_Window* window, const SDL_Rect& button, BoxState& state) {
    SDL_Event event;
    while (state.outcome == DrawnBoxOutcome::NotShown && SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // Closing the box's own window arrives as its close event first, and ends the loop
            // before the quit that close may cause; a quit alone is SDL's word for SIGTERM or
            // SIGINT.
            state.outcome = DrawnBoxOutcome::QuitAsked;
            break;
        case SDL_WINDOWEVENT:
            state.redraw = true;
            if (event.window.windowID != state.windowId) {
                if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                    state.outcome = DrawnBoxOutcome::QuitAsked; // the game's own window
                break;
            }
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                state.outcome = DrawnBoxOutcome::Closed;
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                if (!state.focused)
                    TakeKeyboard(window);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                state.focused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                state.focused = false;
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode k = event.key.keysym.sym;
            if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE || k == SDLK_ESCAPE)
                state.outcome = DrawnBoxOutcome::Closed;
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const SDL_Point p{event.button.x, event.button.y};
            if (event.button.windowID == state.windowId && SDL_PointInRect(&p, &button))
                state.outcome = DrawnBoxOutcome::Closed;
            break;
        }
        default:
            break;
        }
    }
}

// The text's lines as pictures, none wider than `widest` pixels. A line too long for it is
// cut into lines of about even length, so the box is no wider than its text needs.
std::vector<SDL_Surface*> RenderLines(TTF_Font* font, const std::string& text, int widest) {
    const SDL_Color black{0, 0, 0, 255};
    widest = std::max(1, widest);
    std::vector<SDL_Surface*> lines;
    for (const std::string& line : SplitText(text)) {
        const char* utf8 = line.empty() ? " " : line.c_str();
        int w = 0;
        SDL_Surface* s = nullptr;
        if (TTF_SizeUTF8(font, utf8, &w, nullptr) == 0 && w <= widest) {
            s = TTF_RenderUTF8_Blended(font, utf8, black);
        } else {
            const int parts = (w + widest - 1) / std::max(1, widest);
            const int even = parts > 0 ? w / parts + TTF_FontHeight(font) * 2 : widest;
            s = TTF_RenderUTF8_Blended_Wrapped(font, utf8, black,
                                               static_cast<Uint32>(std::min(widest, even)));
        }
        if (s)
            lines.push_back(s);
    }
    return lines;
}

} // namespace

DrawnBoxOutcome ShowDrawnMessageBox(const std::string& title, const std::string& text, bool critical) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return DrawnBoxOutcome::NotShown;
    SDL_Rect display{0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &display);
    const MessageBoxLook look = MessageBoxLookFor(display.w, display.h);
    const bool ttfStarted = TTF_WasInit() == 0 && TTF_Init() == 0;
    const std::string fontFile = FindFontFile("Arial");
    TTF_Font* font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), look.fontPixels);
    if (!font) {
        if (ttfStarted)
            TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return DrawnBoxOutcome::NotShown;
    }
    const int mark = critical ? look.signRoom : 0;
    // A long line is wrapped: the box never grows wider than nine tenths of the display.
    const int widest = display.w * 9 / 10;
    const std::vector<SDL_Surface*> lines = RenderLines(font, text, widest - mark - 2 * look.padding);
    int textW = 0, textH = 0;
    for (const SDL_Surface* s : lines) {
        textW = std::max(textW, s->w);
        textH += s->h;
    }
    SDL_Surface* ok = TTF_RenderUTF8_Blended(font, "OK", SDL_Color{0, 0, 0, 255});
    const int width = std::max(look.minWidth, textW + mark + 2 * look.padding);
    const int height = textH + look.below;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_ALWAYS_ON_TOP);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    const SDL_Rect button{(width - look.buttonWidth) / 2, height - look.buttonBottom, look.buttonWidth,
                          look.buttonHeight};
    BoxState state;
    if (renderer) {
        state.windowId = SDL_GetWindowID(window);
        TakeKeyboard(window);
    } else {
        state.outcome = DrawnBoxOutcome::Closed;
    }
    while (state.outcome == DrawnBoxOutcome::NotShown) {
        if (state.redraw) {
            SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
            SDL_RenderClear(renderer);
            if (critical) { // a red square with a white bar: the error sign
                const int g = look.signGap, side = look.sign;
                const SDL_Rect sign{g, g, side, side};
                const SDL_Rect bar{g + side * 5 / 28, g + side * 11 / 28, side * 18 / 28,
                                   std::max(1, side * 6 / 28)};
                SDL_SetRenderDrawColor(renderer, 200, 30, 30, 255);
                SDL_RenderFillRect(renderer, &sign);
                SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
                SDL_RenderFillRect(renderer, &bar);
            }
            int y = look.top;
            for (SDL_Surface* s : lines) {
                if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s)) {
                    const SDL_Rect at{look.padding + mark, y, s->w, s->h};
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
            state.redraw = false;
        }
        PauseForEvents();
        ReadBoxEvents(window, button, state);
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
    // Closing the box is not closing the game: a quit its close caused (it was the only
    // window) is dropped. A quit the program was told is the caller's to serve.
    if (state.outcome == DrawnBoxOutcome::Closed)
        SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return renderer != nullptr ? state.outcome : DrawnBoxOutcome::NotShown;
}

} // namespace kelmot
