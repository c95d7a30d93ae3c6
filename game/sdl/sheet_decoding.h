// The sheet file made ready for drawing, with the key colour taken out: as 32-bit pixels for
// an SDL texture, or straight into the scene's own pixel layout for the copies the device
// makes itself. A palette picture is keyed by its palette index, any other by the RGB565 value
// of its pixels.
#pragma once

#include "game/sdl/sheet_pixels.h"

#include <array>
#include <cstdint>

struct SDL_Surface;

namespace kelmot {

// The palette of a 256-colour sheet (0xRRGGBB), kept for clearing in its colours.
struct SheetPalette {
    bool present = false;
    std::array<uint32_t, 256> rgb{};
};

// The sheet as ARGB8888 with the key colour's pixels fully transparent; nullptr on failure.
SDL_Surface* KeyedSheetSurface(SDL_Surface* loaded, int32_t keyColour, SheetPalette& palette);

// The sheet into `out`, in the given layout; false when the picture's format cannot be read.
bool KeyedSheetPixels(SDL_Surface* loaded, int32_t keyColour, const PixelLayout& layout,
                      SheetPalette& palette, SheetPixels& out);

} // namespace kelmot
