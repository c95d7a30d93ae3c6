// The whole picture the device shows, pixel for pixel, against a plain model of it: the scene
// cleared to the colour asked for, every frame copied with its key-colour pixels left out and
// clipped at the scene's edges, and the 640 × 480 scene scaled to the window by nearest pixel
// with its aspect kept and black bars round it.
#include "common/sprite_sheet.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/sdl_sprite_device.h"
#include "game/sdl/sheet_decoding.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace kelmot::testing {
namespace {

constexpr int kW = kSheetWidth, kH = kSheetHeight;
constexpr uint8_t kKeyIndex = 248;

// The colour of palette entry i: all different, none of them the key colour's RGB565.
uint32_t PaletteRgb(int i) {
    if (i == kKeyIndex)
        return 0xD6CFD6;
    return (static_cast<uint32_t>(i * 37 % 200) << 16) | (static_cast<uint32_t>(i * 11 % 256) << 8) |
           static_cast<uint32_t>(255 - i);
}

// Every frame of every sprite has a pattern of its own; the even tiles are wholly opaque, all
// other frames have key-colour pixels scattered in them.
uint8_t SheetIndex(int x, int y) {
    const SpriteLayout& tiles = LayoutOfSprite(SpriteTiles);
    const bool inTiles = y >= tiles.srcY && y < tiles.srcY + 16 * tiles.frameH;
    const int tile = (x / 64) + ((y - tiles.srcY) / 64) * 10;
    if (!(inTiles && tile % 2 == 0) && (x * 7 + y * 3) % 11 == 0)
        return kKeyIndex;
    const int index = (x / 5 + y / 3 + x * y / 97) % 247;
    return static_cast<uint8_t>(index);
}

// The sheet as an 8-bit palette picture or as a truecolour one.
bool WriteSheet(const std::filesystem::path& path, bool paletted) {
    SDL_Surface* s = paletted ? SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 8, SDL_PIXELFORMAT_INDEX8)
                              : SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    if (paletted) {
        std::vector<SDL_Color> colours(256);
        for (int i = 0; i < 256; ++i)
            colours[static_cast<size_t>(i)] = {static_cast<uint8_t>(PaletteRgb(i) >> 16),
                                               static_cast<uint8_t>(PaletteRgb(i) >> 8),
                                               static_cast<uint8_t>(PaletteRgb(i)), 255};
        SDL_SetPaletteColors(s->format->palette, colours.data(), 0, 256);
    }
    for (int y = 0; y < kH; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < kW; ++x) {
            const uint8_t index = SheetIndex(x, y);
            if (paletted) {
                row[x] = index;
            } else {
                const uint32_t rgb = PaletteRgb(index);
                row[3 * x] = static_cast<uint8_t>(rgb >> 16);
                row[3 * x + 1] = static_cast<uint8_t>(rgb >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(rgb);
            }
        }
    }
    const bool ok = SDL_SaveBMP(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

struct Draw {
    int sprite, frame, x, y;
};

// A walking frame: the map's 11 × 9 cells at an offset that is not a whole cell, pieces of
// wall edge over some of them, the actors (one half off the scene), the status display.
std::vector<Draw> FrameDraws() {
    std::vector<Draw> draws;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 8; ++j)
            draws.push_back({SpriteTiles, (i * 7 + j * 3) % 154, 64 * i - 37, 64 * j - 21});
    draws.push_back({SpriteWallEdgeTop, 3, 91, 43});
    draws.push_back({SpriteWallEdgeBottom, 6, 603, 459});
    draws.push_back({SpriteOutside, 1, -50, 300});
    draws.push_back({SpriteBoss, 40, 100, 100});
    draws.push_back({SpriteGuard, 77, 620, -30});
    draws.push_back({SpriteSecret, 12, -40, 440});
    draws.push_back({SpriteHero, 145, 288, 208});
    draws.push_back({SpriteHero, 20, 300, 220});
    draws.push_back({SpriteStatusStrip, 0, 0, 16});
    draws.push_back({SpriteMoneyMarker, 0, 45, 0});
    draws.push_back({SpriteLifeMarker, 0, 32, 16});
    draws.push_back({SpriteTeleportMarker, 0, 16, 32});
    draws.push_back({SpriteBottleMarker, 0, 300, 48});
    for (int f = 0; f < 10; ++f)
        draws.push_back({SpriteFigures, f, 80 + 9 * f, 0});
    return draws;
}

// The scene the draws make, as 0xRRGGBB.
std::vector<uint32_t> ModelScene(const std::vector<Draw>& draws, uint32_t clearRgb) {
    std::vector<uint32_t> scene(640 * 480, clearRgb);
    for (const Draw& d : draws) {
        const SheetRect src = SpriteFrameRect(d.sprite, d.frame);
        for (int y = 0; y < src.h; ++y)
            for (int x = 0; x < src.w; ++x) {
                const int sx = d.x + x, sy = d.y + y;
                const uint8_t index = SheetIndex(src.x + x, src.y + y);
                if (sx >= 0 && sy >= 0 && sx < 640 && sy < 480 && index != kKeyIndex)
                    scene[static_cast<size_t>(sy * 640 + sx)] = PaletteRgb(index);
            }
    }
    return scene;
}

// Compares every pixel of the window with the scene scaled to it.
void ExpectWindowShows(SdlScreen& screen, const std::vector<uint32_t>& scene) {
    SDL_Surface* out = SDL_GetWindowSurface(screen.window());
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->format->BytesPerPixel, 4);
    const double scale = std::min(out->w / 640.0, out->h / 480.0);
    const int outW = static_cast<int>(640 * scale), outH = static_cast<int>(480 * scale);
    const int left = (out->w - outW) / 2, top = (out->h - outH) / 2;
    int wrong = 0;
    for (int y = 0; y < out->h && wrong < 5; ++y)
        for (int x = 0; x < out->w && wrong < 5; ++x) {
            const uint32_t p = static_cast<const uint32_t*>(out->pixels)[y * (out->pitch / 4) + x];
            uint8_t r = 0, g = 0, b = 0;
            SDL_GetRGB(p, out->format, &r, &g, &b);
            const uint32_t shown = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
            uint32_t expected = 0;
            if (x >= left && x < left + outW && y >= top && y < top + outH)
                expected = scene[static_cast<size_t>((y - top) * 480 / outH * 640 + (x - left) * 640 / outW)];
            if (shown != expected) {
                ++wrong;
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") shows " << std::hex << shown
                              << ", expected " << expected;
            }
        }
}

class SdlScenePictureTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = new TempDir;
        ASSERT_TRUE(WriteSheet(folder_->path() / "AllesX.ZQB", false));
        ASSERT_TRUE(WriteSheet(folder_->path() / "Alles8X.ZQB", true));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_->path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Unpaced graphics with one of the two sheets and the game's sprites.
    static void Start(SdlSpriteDevice& device, bool eightBit) {
        device.SetPaced(false);
        ASSERT_EQ(device.InitGraphics(640, 480, eightBit ? 8 : 16, 0), 0);
        device.LoadSheet(eightBit ? "Alles8X.ZQB" : "AllesX.ZQB", 10, eightBit ? kKeyIndex : kKeyColour16);
        ASSERT_TRUE(device.SheetLoaded());
        for (const SpriteLayout& s : kSpriteLayouts)
            device.DefineSprite(s.sprite, 1, 1, s.srcX, s.srcY, s.frameW, s.frameH, s.frameCount, s.perRow,
                                s.flag, 1);
    }

    static TempDir* folder_;
    std::filesystem::path previous_;
};

TempDir* SdlScenePictureTest::folder_ = nullptr;

TEST_P(SdlScenePictureTest, TheWindowShowsTheModelSceneScaledAtEverySize) {
    const bool eightBit = GetParam();
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    Start(device, eightBit);
    const std::vector<Draw> draws = FrameDraws();
    // 16-bit: RGB565 0x4A69 is (74, 77, 74); 256 colours: palette entry 17.
    const uint32_t clearRgb = eightBit ? PaletteRgb(17) : 0x4A4D4A;
    const std::vector<uint32_t> scene = ModelScene(draws, clearRgb);

    struct Size {
        int w, h;
    };
    for (const Size size :
         {Size{1280, 960}, Size{1920, 1080}, Size{1024, 768}, Size{640, 480}, Size{1366, 768}}) {
        SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h);
        SDL_SetWindowFullscreen(screen.window(), 0);
        SDL_SetWindowSize(screen.window(), size.w, size.h);
        // Twice: the second frame shows only what changed since the first.
        for (int pass = 0; pass < 2; ++pass) {
            device.ClearBuffer(eightBit ? 17 : 0x4A69);
            for (const Draw& d : draws) {
                device.SetSpriteFrame(d.sprite, static_cast<int16_t>(d.frame));
                device.PositionSprite(d.sprite, d.x, d.y);
                device.DrawSprite(d.sprite);
            }
            device.Flip();
        }
        ASSERT_EQ(SDL_GetWindowSurface(screen.window())->w, size.w);
        ExpectWindowShows(screen, scene);
    }
    device.EndGraphics();
}

// The map's cells as the game draws them for a view: the cell at column c and row r at
// (64c + viewX, 64r + viewY), and a piece of wall edge over every fifth cell.
std::vector<Draw> MapDraws(int viewX, int viewY, int changedCell) {
    std::vector<Draw> draws;
    const int firstCol = -viewX / 64, firstRow = -viewY / 64;
    for (int col = firstCol - 1; col <= firstCol + 10; ++col)
        for (int row = firstRow - 1; row <= firstRow + 8; ++row) {
            const int x = 64 * col + viewX, y = 64 * row + viewY;
            const int cell = col * 13 + row * 7;
            draws.push_back({SpriteTiles, cell == changedCell ? 3 : ((cell % 154) + 154) % 154, x, y});
            if (((cell % 5) + 5) % 5 == 0)
                draws.push_back({SpriteWallEdgeTop, ((cell % 8) + 8) % 8, x + 32, y});
        }
    return draws;
}

TEST_P(SdlScenePictureTest, AMapKeptFromFrameToFrameShowsWhatDrawingItAfreshWould) {
    const bool eightBit = GetParam();
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    Start(device, eightBit);
    SDL_SetWindowFullscreen(screen.window(), 0);
    SDL_SetWindowSize(screen.window(), 1280, 960);
    struct Frame {
        const char* what;
        int viewX, viewY;
        int changedCell; // a cell that shows another tile, or -1000
        bool drawnFirst; // a sprite drawn after the clear and before the map
        int clearColour; // a palette entry in 256 colours, an RGB565 value in 16 bits
        int heroY;       // the hero's row on the screen
    };
    const Frame frames[] = {
        {"first", -700, -300, -1000, false, 17, 208},
        {"walks right", -703, -300, -1000, false, 17, 208},
        {"walks down past a cell's edge", -703, -251, -1000, false, 17, 208},
        {"walks up-left", -690, -260, -1000, false, 17, 208},
        {"stands", -690, -260, -1000, false, 17, 208},
        {"stands while the hero moves down", -690, -260, -1000, false, 17, 236},
        {"stands while the hero moves far up", -690, -260, -1000, false, 17, 100},
        {"a cell changes", -690, -260, 13 * 11 + 7 * 4, false, 17, 100},
        {"a sprite under the map", -688, -260, -1000, true, 17, 208},
        {"stands after a sprite under the map", -688, -260, -1000, false, 17, 208},
        {"steps aside", -690, -260, -1000, false, 17, 208},
        {"steps back to where the window showed it two frames ago", -688, -260, -1000, false, 17, 208},
        {"another clear colour", -686, -260, -1000, false, 200, 208},
        {"looks far away", -880, -260, -1000, false, 200, 208},
        {"back", -884, -262, -1000, false, 200, 208},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        const std::vector<Draw> map = MapDraws(f.viewX, f.viewY, f.changedCell);
        const std::vector<Draw> first{{SpriteBoss, 40, 100, 100}};
        const std::vector<Draw> after{{SpriteHero, 20, 288, f.heroY}, {SpriteStatusStrip, 0, 0, 16}};
        const auto draw = [&device](const std::vector<Draw>& draws) {
            for (const Draw& d : draws) {
                device.SetSpriteFrame(d.sprite, static_cast<int16_t>(d.frame));
                device.PositionSprite(d.sprite, d.x, d.y);
                device.DrawSprite(d.sprite);
            }
        };
        const int clear = eightBit ? f.clearColour : f.clearColour * 97;
        device.ClearBuffer(clear);
        if (f.drawnFirst)
            draw(first);
        device.BeginMap(f.viewX, f.viewY);
        draw(map);
        device.EndMap();
        draw(after);
        device.Flip();
        std::vector<Draw> all = f.drawnFirst ? first : std::vector<Draw>{};
        all.insert(all.end(), map.begin(), map.end());
        all.insert(all.end(), after.begin(), after.end());
        const uint32_t r = (clear >> 11) & 31, g = (clear >> 5) & 63, b = clear & 31;
        const uint32_t rgb16 =
            (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
        ExpectWindowShows(screen, ModelScene(all, eightBit ? PaletteRgb(clear) : rgb16));
    }
    device.EndGraphics();
}

// The two forms of a keyed sheet (a texture's ARGB surface for a renderer on a graphics
// processor, the device's own pixels for the software scene) hold the same pixels, whatever
// the picture's format: 8-bit palette, 24-bit BGR, 24-bit RGB (converted first), 32-bit.
TEST(SheetDecoding, TheTextureFormAndTheDevicesOwnFormAgreeForEveryPictureFormat) {
    TempDir folder;
    ASSERT_TRUE(WriteSheet(folder / "sheet8.bmp", true));
    ASSERT_TRUE(WriteSheet(folder / "sheet24.bmp", false));
    struct Case {
        const char* what;
        SDL_Surface* picture;
        int32_t key;
    };
    SDL_Surface* bgr = SDL_LoadBMP((folder / "sheet24.bmp").string().c_str());
    ASSERT_NE(bgr, nullptr);
    const Case cases[] = {
        {"palette", SDL_LoadBMP((folder / "sheet8.bmp").string().c_str()), kKeyIndex},
        {"BGR", SDL_ConvertSurfaceFormat(bgr, SDL_PIXELFORMAT_BGR24, 0), kKeyColour16},
        {"RGB", SDL_ConvertSurfaceFormat(bgr, SDL_PIXELFORMAT_RGB24, 0), kKeyColour16},
        {"XRGB", SDL_ConvertSurfaceFormat(bgr, SDL_PIXELFORMAT_RGB888, 0), kKeyColour16},
    };
    SDL_FreeSurface(bgr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.picture, nullptr);
        SheetPalette palette;
        SDL_Surface* texture = KeyedSheetSurface(c.picture, c.key, palette);
        SheetPixels own;
        ASSERT_TRUE(KeyedSheetPixels(c.picture, c.key, PixelLayout{}, palette, own));
        ASSERT_NE(texture, nullptr);
        int wrong = 0, transparent = 0;
        for (int y = 0; y < kH && wrong < 5; ++y)
            for (int x = 0; x < kW && wrong < 5; ++x) {
                const uint32_t argb =
                    static_cast<const uint32_t*>(texture->pixels)[y * texture->pitch / 4 + x];
                const uint8_t index = SheetIndex(x, y);
                const uint32_t expected = index == kKeyIndex ? 0u : 0xFF000000u | PaletteRgb(index);
                transparent += argb == 0;
                if (argb != expected || own.Row(y)[x] != expected) {
                    ++wrong;
                    ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << argb << " and "
                                  << own.Row(y)[x] << ", expected " << expected;
                }
            }
        EXPECT_GT(transparent, 0);
        SDL_FreeSurface(texture);
        SDL_FreeSurface(c.picture);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSheets, SdlScenePictureTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Palette" : "Truecolour"; });

} // namespace
} // namespace kelmot::testing
