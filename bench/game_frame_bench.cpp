// One frame of the game: clear, 99 tiles, 5 actor sprites, 5 status sprites, present.
// Through the game's SDL sprite device, and through bare SDL2 calls making the same draws
// from the same sheet. Both use the software renderer on the dummy video driver; the
// device's 60 Hz pace is switched off. The target is device / bare <= 1.3.
#include "common/sprite_sheet.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/sdl_sprite_device.h"
#include "tests/game/sheet/test_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace kelmot;

// The sheet, written once into a temporary folder that becomes the current directory.
const std::filesystem::path& SheetFolder() {
    static const std::filesystem::path folder = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        auto dir =
            std::filesystem::temp_directory_path() / ("kelmot_frame_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        kelmot::testing::WriteTestSheet((dir / "AllesX.ZQB").string(), false);
        std::filesystem::current_path(dir);
        return dir;
    }();
    return folder;
}

struct Draw {
    int32_t sprite, frame, x, y;
};

// The draws of one frame: the map at a scrolling offset, four enemies and the hero, the
// status display. The map is scrolled a pixel further in every frame (as while the hero
// walks), so no frame equals the one before.
std::vector<Draw> FrameDraws(int scroll) {
    std::vector<Draw> draws;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 8; ++j)
            draws.push_back(
                {SpriteTiles, (i * 9 + j) % 150, 64 - scroll + 64 * i - 64, 64 - scroll + 64 * j - 64});
    draws.push_back({SpriteBoss, 72, 100, 100});
    draws.push_back({SpriteGuard, 30, 300, 50});
    draws.push_back({SpriteSecret, 5, 500, 300});
    draws.push_back({SpriteBoss, 90, -20, 400});
    draws.push_back({SpriteHero, 48, 256, 192});
    draws.push_back({SpriteStatusStrip, 0, 0, 16});
    draws.push_back({SpriteMoneyMarker, 0, 45, 0});
    draws.push_back({SpriteLifeMarker, 0, 32, 16});
    draws.push_back({SpriteTeleportMarker, 0, 16, 32});
    draws.push_back({SpriteBottleMarker, 0, 2, 48});
    return draws;
}

void BM_DeviceFrame(benchmark::State& state) {
    SheetFolder();
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    device.SetPaced(false);
    if (device.InitGraphics(640, 480, 16, 0) != 0) {
        state.SkipWithError("no graphics");
        return;
    }
    device.LoadSheet("AllesX.ZQB", 10, 54906);
    for (const SpriteLayout& s : kSpriteLayouts)
        device.DefineSprite(s.sprite, 1, 1, s.srcX, s.srcY, s.frameW, s.frameH, s.frameCount, s.perRow,
                            s.flag, 1);
    std::vector<std::vector<Draw>> frames;
    for (int scroll = 1; scroll <= 64; ++scroll)
        frames.push_back(FrameDraws(scroll));
    size_t frame = 0;
    for (auto _ : state) {
        device.ClearBuffer(54906);
        for (const Draw& d : frames[frame++ % frames.size()]) {
            device.SetSpriteFrame(d.sprite, static_cast<int16_t>(d.frame));
            device.PositionSprite(d.sprite, d.x, d.y);
            device.DrawSprite(d.sprite);
        }
        device.Flip();
    }
    device.EndGraphics();
}

void BM_BareSdlFrame(benchmark::State& state) {
    SheetFolder();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Rect bounds{0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Window* window =
        SDL_CreateWindow("bare", bounds.x, bounds.y, bounds.w, bounds.h, SDL_WINDOW_BORDERLESS);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    SDL_Surface* loaded = IMG_Load("AllesX.ZQB");
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_SetColorKey(sheet, SDL_TRUE, SDL_MapRGB(sheet->format, 214, 207, 214));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sheet);
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(loaded);
    std::vector<std::vector<Draw>> frames;
    for (int scroll = 1; scroll <= 64; ++scroll)
        frames.push_back(FrameDraws(scroll));
    size_t frame = 0;
    std::array<SpriteLayout, kSpriteLayouts.size()> layouts{};
    for (const SpriteLayout& l : kSpriteLayouts)
        layouts[static_cast<size_t>(l.sprite)] = l;
    // range(0) 1: draw at 640 × 480 into a target texture and scale it once, as the device
    // does; 0: draw every sprite straight to the scaled window.
    SDL_Texture* scene = state.range(0) == 1 ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_TARGET, 640, 480)
                                             : nullptr;
    for (auto _ : state) {
        if (scene) {
            SDL_SetRenderTarget(renderer, scene);
            SDL_SetRenderDrawColor(renderer, 214, 207, 214, 255);
            SDL_RenderClear(renderer);
        } else {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_SetRenderDrawColor(renderer, 214, 207, 214, 255);
            const SDL_Rect whole{0, 0, 640, 480};
            SDL_RenderFillRect(renderer, &whole);
        }
        for (const Draw& d : frames[frame++ % frames.size()]) {
            const SpriteLayout& s = layouts[static_cast<size_t>(d.sprite)];
            const SDL_Rect src{s.srcX + (d.frame % s.perRow) * s.frameW,
                               s.srcY + (d.frame / s.perRow) * s.frameH, s.frameW, s.frameH};
            const SDL_Rect dst{d.x, d.y, s.frameW, s.frameH};
            SDL_RenderCopy(renderer, texture, &src, &dst);
        }
        if (scene) {
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, scene, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
    if (scene)
        SDL_DestroyTexture(scene);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

BENCHMARK(BM_DeviceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
