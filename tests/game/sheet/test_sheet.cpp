/*
 * Paints a sprite sheet for tests and saves it as PNG. Each frame of each sprite in kSpriteLayouts
 * gets a solid colour from TestSheetColour, drawn on a key-colour background. Sprites with more
 * than one frame also get their frame number in white when a font can be found. The result is
 * either the truecolour picture or that picture reduced to an 8-bit palette, with the key colour
 * at index 248.
 */
#include "tests/game/sheet/test_sheet.h"

#include "common/sprite_sheet.h"
#include "game/sdl/sdl_message_box.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <map>
#include <vector>

namespace kelmot::testing {

namespace {

// Frames painted per sprite: the defined ones and those drawn past the count.
int PaintedFrames(const SpriteLayout& s) {
    // The hero gets frames past its defined count so that a frame drawn beyond the count, such as
    // 139 in the device tests, still finds colour.
    if (s.sprite == SpriteHero)
        return 140;
    return s.sheetFrames;
}

// The 0xRRGGBB colour is mapped to the surface's own pixel format first, so the same call serves
// any surface.
void Fill(SDL_Surface* surface, int x, int y, int w, int h, uint32_t rgb) {
    const SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface, &rect,
                 SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

} // namespace

// Tiles are coloured by range. Frame 0 is floor, 1 to 22 are walls, and 134 and up are toilets.
// Other tiles step through eight greens by frame % 8; for example, frame 27 gives 0x208040 + 3 ×
// 0x001800 = 0x20C840. Each other sprite has one colour for all its frames, and sprites not listed
// get white.
uint32_t TestSheetColour(int sprite, int frame) {
    switch (sprite) {
    case SpriteHero:
        return 0xF0C020;
    case SpriteBoss:
        return 0xD02020;
    case SpriteGuard:
        return 0x2060E0;
    case SpriteSecret:
        return 0xA030C0;
    case SpriteTiles:
        if (frame == 0)
            return 0x505860; // floor
        if (frame >= 1 && frame <= 22)
            return 0x8A5A30; // walls
        if (frame >= 134)
            return 0x30B0B0; // toilets
        return 0x208040 + static_cast<uint32_t>(frame % 8) * 0x001800;
    case SpriteStatusStrip:
        return 0x303090;
    case SpriteMoneyMarker:
        return 0xE0E000;
    case SpriteLifeMarker:
        return 0xE04080;
    case SpriteTeleportMarker:
        return 0x40E0E0;
    case SpriteBottleMarker:
        return 0x40E040;
    default:
        return 0xFFFFFF;
    }
}

bool WriteTestSheet(const std::string& path, bool paletted) {
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, kSheetHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet)
        return false;
    Fill(sheet, 0, 0, kSheetWidth, kSheetHeight, kTestKeyRgb);
    // Text is optional: if TTF cannot start or no font file is found, the frames are simply left
    // unnumbered.
    const bool ttf = TTF_WasInit() || TTF_Init() == 0;
    TTF_Font* font = nullptr;
    if (ttf) {
        const std::string file = FindFontFile("Liberation Sans:bold");
        if (!file.empty())
            font = TTF_OpenFont(file.c_str(), 16);
    }
    for (const SpriteLayout& s : kSpriteLayouts) {
        for (int f = 0; f < PaintedFrames(s); ++f) {
            // Frames run perRow to a row: frame f sits in column f % perRow and row f / perRow of
            // the sprite's block.
            const int x = s.srcX + (f % s.perRow) * s.frameW;
            const int y = s.srcY + (f / s.perRow) * s.frameH;
            // The 4-pixel inset leaves a key-colour border round each frame, which the device
            // tests expect to read as background.
            Fill(sheet, x + 4, y + 4, s.frameW - 8, s.frameH - 8, TestSheetColour(s.sprite, f));
            if (font && s.frameCount > 1) {
                const SDL_Color white{255, 255, 255, 255};
                if (SDL_Surface* text = TTF_RenderUTF8_Solid(font, std::to_string(f).c_str(), white)) {
                    SDL_Rect at{x + 8, y + 8, text->w, text->h};
                    SDL_BlitSurface(text, nullptr, sheet, &at);
                    SDL_FreeSurface(text);
                }
            }
        }
    }
    if (font)
        TTF_CloseFont(font);

    int saved = -1;
    if (!paletted) {
        saved = IMG_SavePNG(sheet, path.c_str());
    } else {
        // The few colours of the sheet get palette entries; the key colour gets index 248.
        SDL_Surface* indexed =
            SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, kSheetHeight, 8, SDL_PIXELFORMAT_INDEX8);
        std::vector<SDL_Color> colours(256, SDL_Color{0, 0, 0, 255});
        // Entry 248 holds a colour of its own, not kTestKeyRgb. In the paletted sheet, only the
        // index marks the key.
        colours[248] = SDL_Color{0x10, 0x20, 0x30, 255};
        // Colours get palette slots in order of first appearance, and the key colour is seeded at
        // 248 beforehand.
        std::map<uint32_t, uint8_t> index{{kTestKeyRgb, 248}};
        int next = 0;
        // The sheet's pixels are read directly, so they are locked for the whole pass.
        SDL_LockSurface(sheet);
        for (int y = 0; y < kSheetHeight; ++y) {
            const auto* src =
                reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(sheet->pixels) + y * sheet->pitch);
            auto* dst = static_cast<uint8_t*>(indexed->pixels) + y * indexed->pitch;
            for (int x = 0; x < kSheetWidth; ++x) {
                // Alpha is dropped so the lookup compares RGB only.
                const uint32_t rgb = src[x] & 0xFFFFFF;
                auto it = index.find(rgb);
                if (it == index.end()) {
                    // Skipping 248 keeps the key's index for the key colour alone.
                    if (next == 248)
                        ++next;
                    const auto slot = static_cast<uint8_t>(next < 256 ? next++ : 0);
                    colours[slot] = SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                              static_cast<Uint8>(rgb), 255};
                    it = index.emplace(rgb, slot).first;
                }
                dst[x] = it->second;
            }
        }
        SDL_UnlockSurface(sheet);
        SDL_SetPaletteColors(indexed->format->palette, colours.data(), 0, 256);
        saved = IMG_SavePNG(indexed, path.c_str());
        SDL_FreeSurface(indexed);
    }
    SDL_FreeSurface(sheet);
    return saved == 0;
}

} // namespace kelmot::testing
