/*
 * Turns a loaded sheet picture into an ARGB8888 surface or a SheetPixels buffer, with the key
 * colour made transparent. Both entry points first try ReadPalette: an 8-bit palette picture is
 * keyed by comparing each pixel's index with the key and coloured through the palette. Any other
 * picture goes through ForEachRgbRow, which hands rows of 0xRRGGBB values to a callback. That
 * callback compares each pixel's RGB565 bits with KeyBits of the key. Each entry point also fills
 * the caller's SheetPalette.
 */
#include "game/sdl/sheet_decoding.h"

#include <SDL.h>
#include <cstring>
#include <vector>

namespace kelmot {

namespace {

// The RGB888 bits of every colour whose RGB565 value is `key`: a pixel p is of the key colour
// when (p & kRgb565Bits) equals them.
constexpr uint32_t kRgb565Bits = 0xF8FCF8;
// Spreads the 5-6-5 fields to the top of each RGB888 byte: key 0x0821 has fields 1, 1, 1 and gives
// 0x080408, which pixel 0x0B070F matches once masked with kRgb565Bits.
uint32_t KeyBits(int32_t key) {
    const auto k = static_cast<uint32_t>(key);
    return (((k >> 11) & 31) << 19) | (((k >> 5) & 63) << 10) | ((k & 31) << 3);
}

// Reads the palette of an 8-bit picture; false for any other picture.
bool ReadPalette(const SDL_Surface* loaded, SheetPalette& palette) {
    const SDL_Palette* pal = loaded->format->palette;
    palette.present = pal != nullptr && loaded->format->BitsPerPixel == 8;
    // Cleared first, so a picture without a palette leaves all 256 entries at zero, and a palette
    // of fewer colours leaves the rest at zero.
    palette.rgb.fill(0);
    if (!palette.present)
        return false;
    for (int i = 0; i < pal->ncolors && i < 256; ++i)
        palette.rgb[static_cast<size_t>(i)] =
            (uint32_t(pal->colors[i].r) << 16) | (uint32_t(pal->colors[i].g) << 8) | pal->colors[i].b;
    return true;
}

// Calls row(y, pixels) with each row of the picture as 0xRRGGBB values (the top byte unset),
// converting only pictures that are not 24- or 32-bit RGB already.
template <typename RowFn>
bool ForEachRgbRow(SDL_Surface* loaded, RowFn row) {
    SDL_Surface* rgb = loaded;
    const SDL_PixelFormat* f = loaded->format;
    // The rows are used as they are only when red, green and blue sit at bits 16, 8 and 0 at full
    // depth in 3 or 4 bytes; anything else is converted to RGB888, and that copy is freed at the
    // end.
    const bool direct = (f->BytesPerPixel == 3 || f->BytesPerPixel == 4) && f->Rshift == 16 &&
                        f->Gshift == 8 && f->Bshift == 0 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
    if (!direct) {
        rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        if (!rgb)
            return false;
    }
    std::vector<uint32_t> line(static_cast<size_t>(rgb->w));
    SDL_LockSurface(rgb);
    const int bytes = rgb->format->BytesPerPixel;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* src = static_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
        if (bytes == 4) {
            // The fourth byte may hold alpha or padding, so it is masked off to keep the values
            // comparable with the key bits.
            std::memcpy(line.data(), src, line.size() * 4);
            for (uint32_t& p : line)
                p &= 0xFFFFFF;
        } else {
            // Three-byte pixels are read byte by byte, low byte first, into 0xRRGGBB.
            for (size_t x = 0; x < line.size(); ++x, src += 3)
                line[x] = uint32_t(src[0]) | (uint32_t(src[1]) << 8) | (uint32_t(src[2]) << 16);
        }
        row(y, line.data());
    }
    SDL_UnlockSurface(rgb);
    if (rgb != loaded)
        SDL_FreeSurface(rgb);
    return true;
}

} // namespace

SDL_Surface* KeyedSheetSurface(SDL_Surface* loaded, int32_t keyColour, SheetPalette& palette) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, loaded->w, loaded->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    const auto rowOut = [out](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                           static_cast<ptrdiff_t>(y) * out->pitch);
    };
    // Keyed by index, so a key outside 0..255 matches nothing and every pixel is opaque; drawn
    // pixels get full alpha, key pixels become 0.
    if (ReadPalette(loaded, palette)) {
        SDL_LockSurface(loaded);
        for (int y = 0; y < loaded->h; ++y) {
            const auto* src =
                static_cast<const uint8_t*>(loaded->pixels) + static_cast<ptrdiff_t>(y) * loaded->pitch;
            uint32_t* dst = rowOut(y);
            for (int x = 0; x < loaded->w; ++x)
                dst[x] = src[x] == keyColour ? 0u : (0xFF000000u | palette.rgb[src[x]]);
        }
        SDL_UnlockSurface(loaded);
        return out;
    }
    const uint32_t key = KeyBits(keyColour);
    const bool ok = ForEachRgbRow(loaded, [&](int y, const uint32_t* src) {
        uint32_t* dst = rowOut(y);
        for (int x = 0; x < out->w; ++x)
            dst[x] = (src[x] & kRgb565Bits) == key ? 0u : (0xFF000000u | src[x]);
    });
    // The output surface belongs to this call until it is returned, so it is freed when the rows
    // could not be read.
    if (!ok) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool KeyedSheetPixels(SDL_Surface* loaded, int32_t keyColour, const PixelLayout& layout,
                      SheetPalette& palette, SheetPixels& out) {
    const uint32_t flag = layout.Flag();
    out.Reset(loaded->w, loaded->h, layout);
    if (out.empty())
        return false;
    // The sheet starts transparent: a key-colour pixel is left unwritten, so a page that holds
    // nothing else is never touched.
    if (ReadPalette(loaded, palette)) {
        // One packed value per palette index makes each pixel a table lookup; the key index maps
        // to 0, which the loop below skips.
        std::array<uint32_t, 256> packed{};
        for (size_t i = 0; i < packed.size(); ++i)
            packed[i] = static_cast<int32_t>(i) == keyColour ? 0u : (layout.Pack(palette.rgb[i]) | flag);
        SDL_LockSurface(loaded);
        for (int y = 0; y < loaded->h; ++y) {
            const auto* src =
                static_cast<const uint8_t*>(loaded->pixels) + static_cast<ptrdiff_t>(y) * loaded->pitch;
            uint32_t* dst = out.Row(y);
            for (int x = 0; x < loaded->w; ++x)
                if (const uint32_t p = packed[src[x]])
                    dst[x] = p;
        }
        SDL_UnlockSurface(loaded);
        return true;
    }
    const uint32_t key = KeyBits(keyColour);
    // When the layout already is 0xRRGGBB, Pack would return its input unchanged, so the pixel is
    // only tagged with the flag.
    const bool plain = layout.redShift == 16 && layout.greenShift == 8 && layout.blueShift == 0;
    const bool ok = ForEachRgbRow(loaded, [&](int y, const uint32_t* src) {
        uint32_t* dst = out.Row(y);
        if (plain) {
            for (int x = 0; x < out.width(); ++x)
                if ((src[x] & kRgb565Bits) != key)
                    dst[x] = src[x] | flag;
        } else {
            for (int x = 0; x < out.width(); ++x)
                if ((src[x] & kRgb565Bits) != key)
                    dst[x] = layout.Pack(src[x]) | flag;
        }
    });
    // A failed read drops the half-filled buffer, so the caller sees an empty sheet.
    if (!ok)
        out.Clear();
    return ok;
}

} // namespace kelmot
