// Short notices over the scene: light bold text on a dark, rounded panel. The pause's notice
// ("PAUZA") is big and in the middle; a notice of play ("Teleport!") is smaller and sits low on
// the scene, clear of the hero and the status display, so play goes on in sight.
#pragma once

#include "game/sdl/sdl_font.h"

#include <string_view>

struct SDL_Renderer;

namespace kelmot {

class SdlNotice {
public:
    // Draws `text` on the 640 × 480 scene that `renderer` draws into: centred, or low when
    // `ofPlay`. Without a font only the panel shows.
    void Draw(SDL_Renderer* renderer, std::string_view text, bool ofPlay = false);

private:
    SdlFont font_{"Arial:bold", 44};           // the pause's font
    SdlFont playFont_{"DejaVu Sans:bold", 22}; // the notices of play: the pictures' lettering
};

} // namespace kelmot
