// The game window on SDL2: message boxes, the pointer, and the end screen (the picture
// from the window's top-left corner and the score label drawn with SDL2_ttf).
#pragma once

#include "common/end_screen_look.h"
#include "game/game_window.h"
#include "game/sdl/sdl_font.h"

#include <string>

struct SDL_Texture;

namespace kelmot {

class SdlScreen;

class SdlGameWindow : public GameWindow {
public:
    explicit SdlGameWindow(SdlScreen& screen);
    ~SdlGameWindow() override;
    SdlGameWindow(const SdlGameWindow&) = delete;
    SdlGameWindow& operator=(const SdlGameWindow&) = delete;

    std::uintptr_t Handle() override;
    void Show() override;
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    void ShowCursor(bool show) override;
    void SetPicture(std::string_view fileName) override;
    void PlaceLabel(int left, int top, int width, int height) override;
    void SetLabelText(std::string_view text) override;
    void SetLabelVisible(bool visible) override;
    void ServeMessages() override;
    int NextKeyPress() override;
    void Close() override;

private:
    // Draws the end screen and shows it.
    void Render();
    void FreePicture();
    void FreeLabel();

    SdlScreen& screen_;
    bool closed_ = false;
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    // The label's font: the bold lettering of the end pictures (common/end_screen_look.h).
    SdlFont font_{kStripFontPattern, kStripFontPixels};
    SDL_Texture* labelTexture_ = nullptr;
    int labelTextW_ = 0, labelTextH_ = 0;
    std::string labelText_;
    bool labelVisible_ = true;
    int labelLeft_ = 0, labelTop_ = 0, labelWidth_ = 0, labelHeight_ = 0;
};

} // namespace kelmot
