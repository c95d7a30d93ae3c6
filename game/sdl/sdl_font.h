// A font of the game's own texts, opened on first use from the file fontconfig names for a
// pattern (e.g. "Arial:bold", which gives Liberation Sans Bold), and closed with its owner.
#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace kelmot {

class SdlFont {
public:
    SdlFont(std::string pattern, int pixels) : pattern_(std::move(pattern)), pixels_(pixels) {}
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    // The font, or null when SDL_ttf or the font file is missing (looked for once).
    TTF_Font* Get();

private:
    std::string pattern_;      // fontconfig pattern of the face
    int pixels_;               // size in pixels
    bool tried_ = false;       // looked for already (found or not)
    bool ttfStarted_ = false;  // this font started SDL_ttf and stops it again
    TTF_Font* font_ = nullptr; // the open font, when found
};

} // namespace kelmot
