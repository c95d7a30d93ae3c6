#include "game/sdl/sdl_game_window.h"

#include "common/end_screen_look.h"
#include "common/file_io.h"
#include "game/picture_size.h"
#include "game/sdl/sdl_message_box.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdio>

namespace kelmot {

namespace {

// The label's lines are split by CR LF; SDL2_ttf wants LF.
std::string ToLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out.push_back(text[i]);
    }
    return out;
}

void SetColour(SDL_Renderer* r, StripColour c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
}

// Room for the text inside the label's padding (at least one pixel).
int TextWidth(int labelWidth) {
    const int width = (labelWidth > 0 ? labelWidth : kScoreStripWidth) - 2 * kStripPadding;
    return width > 0 ? width : 1;
}

} // namespace

SdlGameWindow::SdlGameWindow(SdlScreen& screen) : screen_(screen) {}

SdlGameWindow::~SdlGameWindow() {
    FreePicture();
    FreeLabel();
}

std::uintptr_t SdlGameWindow::Handle() {
    screen_.EnsureWindow();
    return screen_.WindowId();
}

void SdlGameWindow::Show() {
    // The window appears when the sprite device takes the screen.
    screen_.EnsureWindow();
}

void SdlGameWindow::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    Uint32 flags = 0;
    switch (icon) {
    case MessageIcon::Critical:
        flags = SDL_MESSAGEBOX_ERROR;
        break;
    case MessageIcon::Exclamation:
        flags = SDL_MESSAGEBOX_WARNING;
        break;
    case MessageIcon::Question:
    case MessageIcon::Information:
        flags = SDL_MESSAGEBOX_INFORMATION;
        break;
    case MessageIcon::None:
        break;
    }
    const std::string t(title), m(text);
    screen_.EnsureVideo();
    SDL_Window* parent = screen_.window();
    if (parent && !(SDL_GetWindowFlags(parent) & SDL_WINDOW_SHOWN))
        parent = nullptr;
    // The system's message box, else one drawn by the game itself, else (no display at
    // all) the text on the error output. On X without a window manager SDL's box is a bare
    // window that nobody gives the keyboard and that holds off SIGTERM until it is closed:
    // the game's own box is shown there.
    DrawnBoxOutcome drawn = DrawnBoxOutcome::NotShown;
    if (!WindowManagerPresentOnDisplay() ||
        SDL_ShowSimpleMessageBox(flags, t.c_str(), m.c_str(), parent) != 0) {
        drawn = ShowDrawnMessageBox(t, m, icon == MessageIcon::Critical);
        if (drawn == DrawnBoxOutcome::NotShown)
            std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
    }
    // Told to end while the box was up: the game ends as it does when told so during play.
    if (drawn == DrawnBoxOutcome::QuitAsked)
        screen_.RequestQuit();
    // The keys come back to the game: without a window manager nobody else hands them over
    // when the box is gone.
    if (parent) {
        SDL_RaiseWindow(parent);
        SDL_SetWindowInputFocus(parent);
    }
}

void SdlGameWindow::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlGameWindow::FreePicture() {
    if (picture_)
        SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    pictureW_ = pictureH_ = 0;
}

void SdlGameWindow::FreeLabel() {
    if (labelTexture_)
        SDL_DestroyTexture(labelTexture_);
    labelTexture_ = nullptr;
    labelTextW_ = labelTextH_ = 0;
}

void SdlGameWindow::SetPicture(std::string_view fileName) {
    FreePicture();
    if (!screen_.EnsureWindow())
        return;
    screen_.ShowFullscreen();
    const std::string path = ResolveFileName(std::filesystem::current_path(), fileName).string();
    // A header claiming a huge picture is refused before the picture is read: the window's own
    // background shows, as for a missing file.
    if (!AcceptablePicture(PictureFileSize(path))) {
        if (std::filesystem::exists(path))
            std::fprintf(stderr, "Upozornění: obrázek %s je poškozený nebo příliš velký.\n", path.c_str());
        Render();
        return;
    }
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        picture_ = SDL_CreateTextureFromSurface(screen_.renderer(), surface);
        pictureW_ = surface->w;
        pictureH_ = surface->h;
        SDL_FreeSurface(surface);
    }
    Render();
}

void SdlGameWindow::PlaceLabel(int left, int top, int width, int height) {
    labelLeft_ = left;
    labelTop_ = top;
    labelWidth_ = width;
    labelHeight_ = height;
}

void SdlGameWindow::SetLabelText(std::string_view text) {
    labelText_ = std::string(text);
    FreeLabel();
    TTF_Font* font = nullptr;
    if (!labelText_.empty() && screen_.EnsureWindow() && (font = font_.Get()) != nullptr) {
        const SDL_Color ink{kStripInk.r, kStripInk.g, kStripInk.b, 255};
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, ToLf(labelText_).c_str(), ink,
                                                              static_cast<Uint32>(TextWidth(labelWidth_)));
        if (surface) {
            labelTexture_ = SDL_CreateTextureFromSurface(screen_.renderer(), surface);
            labelTextW_ = surface->w;
            labelTextH_ = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    Render();
}

void SdlGameWindow::SetLabelVisible(bool visible) {
    labelVisible_ = visible;
    Render();
}

void SdlGameWindow::Render() {
    SDL_Renderer* r = screen_.renderer();
    if (!r || closed_)
        return;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // The window's own background (button-face grey) under the picture.
    SDL_SetRenderDrawColor(r, 212, 208, 200, 255);
    const SDL_Rect scene{0, 0, 640, 480};
    SDL_RenderFillRect(r, &scene);
    if (picture_) {
        const SDL_Rect dst{0, 0, pictureW_, pictureH_};
        SDL_RenderCopy(r, picture_, nullptr, &dst);
    }
    // Without text (level 99, a capture) the label lets the picture's own strip show: the end
    // pictures paint it in the label's paper with its frame, and the success picture adds the
    // quiet mark of a player's own level there. Without a picture under it, the empty panel.
    const bool pictureUnder = picture_ && pictureW_ >= labelLeft_ + labelWidth_ &&
                              pictureH_ >= labelTop_ + labelHeight_ && labelLeft_ >= 0 && labelTop_ >= 0;
    if (labelVisible_ && labelWidth_ > 0 && labelHeight_ > 0 && !(labelText_.empty() && pictureUnder)) {
        // The pictures' paper and ink: a paper panel with a thin frame inside, the text set in
        // from the edges.
        SetColour(r, kStripPaper);
        const SDL_Rect box{labelLeft_, labelTop_, labelWidth_, labelHeight_};
        SDL_RenderFillRect(r, &box);
        if (labelWidth_ > 2 * kStripFrameInset && labelHeight_ > 2 * kStripFrameInset) {
            SetColour(r, kStripFrame);
            // One-pixel sides as filled rectangles: exact at every scale of the scene.
            const int x0 = labelLeft_ + kStripFrameInset, y0 = labelTop_ + kStripFrameInset;
            const int w = labelWidth_ - 2 * kStripFrameInset, h = labelHeight_ - 2 * kStripFrameInset;
            const SDL_Rect sides[4] = {
                {x0, y0, w, 1}, {x0, y0 + h - 1, w, 1}, {x0, y0, 1, h}, {x0 + w - 1, y0, 1, h}};
            SDL_RenderFillRects(r, sides, 4);
        }
        if (labelTexture_) {
            SDL_RenderSetClipRect(r, &box);
            const SDL_Rect dst{labelLeft_ + kStripPadding, labelTop_ + kStripPadding, labelTextW_,
                               labelTextH_};
            SDL_RenderCopy(r, labelTexture_, nullptr, &dst);
            SDL_RenderSetClipRect(r, nullptr);
        }
    }
    SDL_RenderPresent(r);
}

void SdlGameWindow::ServeMessages() {
    screen_.HandleEvents();
    screen_.keyPresses().clear();
}

int SdlGameWindow::NextKeyPress() {
    Uint32 nextRender = SDL_GetTicks();
    for (;;) {
        screen_.HandleEvents();
        if (!screen_.keyPresses().empty()) {
            const int key = screen_.keyPresses().front();
            screen_.keyPresses().pop_front();
            return key;
        }
        if (screen_.quitRequested() || closed_)
            return -1;
        // Redraw now and then (exposure, a switch of the full-screen mode).
        if (SDL_TICKS_PASSED(SDL_GetTicks(), nextRender)) {
            Render();
            nextRender = SDL_GetTicks() + 250;
        }
        PauseForEvents();
    }
}

void SdlGameWindow::Close() {
    closed_ = true;
    FreePicture();
    FreeLabel();
    screen_.DestroyWindow();
}

} // namespace kelmot
