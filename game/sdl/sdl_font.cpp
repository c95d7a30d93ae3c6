#include "game/sdl/sdl_font.h"

#include "game/sdl/sdl_message_box.h"

#include <SDL_ttf.h>

namespace kelmot {

SdlFont::~SdlFont() {
    if (font_)
        TTF_CloseFont(font_);
    if (ttfStarted_)
        TTF_Quit();
}

TTF_Font* SdlFont::Get() {
    if (tried_)
        return font_;
    tried_ = true;
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_)
        return nullptr;
    const std::string file = FindFontFile(pattern_.c_str());
    if (!file.empty())
        font_ = TTF_OpenFont(file.c_str(), pixels_);
    return font_;
}

} // namespace kelmot
