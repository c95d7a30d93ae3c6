/*
 * Opens the font lazily on the first Get, falling back to any sans-serif face and warning on
 * stderr. The destructor closes the font, then stops SDL_ttf only if this object started it.
 */
#include "game/sdl/sdl_font.h"

#include "game/sdl/sdl_message_box.h"

#include <SDL_ttf.h>
#include <cstdio>

namespace kelmot {

// The font is closed before TTF_Quit, while the library is still running.
SdlFont::~SdlFont() {
    if (font_)
        TTF_CloseFont(font_);
    if (ttfStarted_)
        TTF_Quit();
}

TTF_Font* SdlFont::Get() {
    if (tried_)
        return font_;
    // Set before TTF_Init, so a failed start or a missing font is not retried on later calls.
    tried_ = true;
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_)
        return nullptr;
    std::string file = FindFontFile(pattern_.c_str());
    if (!file.empty())
        font_ = TTF_OpenFont(file.c_str(), pixels_);
    if (!font_) {
        // Any face at all rather than no text: the score must show.
        file = FindFontFile("sans-serif");
        if (!file.empty())
            font_ = TTF_OpenFont(file.c_str(), pixels_);
        std::fprintf(stderr, "Upozornění: písmo %s nenalezeno, %s\n", pattern_.c_str(),
                     font_ ? ("použito " + file).c_str() : "texty se nezobrazí");
    }
    return font_;
}

} // namespace kelmot
