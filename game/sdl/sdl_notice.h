// Short notices over the scene ("PAUZA"): light bold text on a dark, rounded panel.
#pragma once

#include <string_view>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace kelmot {

class SdlNotice {
public:
    SdlNotice() = default;
    ~SdlNotice();
    SdlNotice(const SdlNotice&) = delete;
    SdlNotice& operator=(const SdlNotice&) = delete;

    // Draws `text` centred on the 640 × 480 scene that `renderer` draws into. Without a
    // font only the panel shows.
    void Draw(SDL_Renderer* renderer, std::string_view text);

private:
    bool EnsureFont();

    bool fontTried_ = false;   // the font was looked for (found or not)
    TTF_Font* font_ = nullptr; // the notice's font, when found
};

} // namespace kelmot
