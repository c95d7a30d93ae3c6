#include "game/sdl/sdl_screen.h"

#include <SDL.h>

namespace kelmot {

namespace {
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;
constexpr size_t kMaxWaitingKeys = 64;
} // namespace

SdlScreen::SdlScreen() {
    SDL_Init(0);
}

SdlScreen::~SdlScreen() {
    DestroyWindow();
    SDL_Quit();
}

bool SdlScreen::EnsureWindow() {
    if (window_ && renderer_)
        return true;
    if (!videoReady_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
        videoReady_ = true;
    }
    if (!window_) {
        // Created with the desktop's size and made full screen before it is shown: without a
        // window manager (a bare X server) nobody would resize it later.
        SDL_Rect bounds{0, 0, kLogicalWidth, kLogicalHeight};
        SDL_GetDisplayBounds(0, &bounds);
        window_ = SDL_CreateWindow("Kelmot", bounds.x, bounds.y, bounds.w, bounds.h,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
        if (window_)
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (!window_)
            return false;
    }
    // The game paces itself; the renderer must not wait for the display.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        return false;
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    return true;
}

uint32_t SdlScreen::WindowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void SdlScreen::ShowFullscreen() {
    if (!window_)
        return;
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN))
        SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlScreen::ToggleFullscreen() {
    if (!window_)
        return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, kLogicalWidth, kLogicalHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_Rect bounds{0, 0, kLogicalWidth, kLogicalHeight};
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void SdlScreen::DestroyWindow() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

void SdlScreen::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                quitRequested_ = true;
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt)) {
                if (!event.key.repeat)
                    ToggleFullscreen();
            } else if (key > 0 && key < 128 && keyPresses_.size() < kMaxWaitingKeys) {
                // Keys that type a character (SDL's key codes below 128 are ASCII).
                keyPresses_.push_back(static_cast<int>(key));
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace kelmot
