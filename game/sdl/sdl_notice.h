// Short notices over the scene ("PAUZA"): light bold text on a dark, rounded panel.
#pragma once

#include "game/sdl/sdl_font.h"

#include <string_view>

struct SDL_Renderer;

namespace kelmot {

class SdlNotice {
public:
    // Draws `text` centred on the 640 × 480 scene that `renderer` draws into. Without a
    // font only the panel shows.
    void Draw(SDL_Renderer* renderer, std::string_view text);

private:
    SdlFont font_{"Arial:bold", 44}; // the notice's font
};

} // namespace kelmot
