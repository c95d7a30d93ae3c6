// One walking frame of the game: clear, the map's 99 cells, four enemies and the hero, the
// status strip and its four markers, shown in the window.
//   GameFrame<size>: through the game's SDL sprite device into a window of that size, the
//     640 × 480 scene scaled up to it, the device's 60 Hz pace switched off.
//   BareSdlFrame: the baseline, a bare SDL2 program written the fast way making the same
//     draws unscaled into a 640 × 480 window with SDL's software renderer: the map's cells
//     from an opaque texture (copied, not blended), the sprites from a colour-keyed one.
// Both run on SDL's dummy video driver with the shipped sheet (the test sheet when the data
// folder has not been built). The ratio table at the end divides ours by the baseline.
#include "bench/ratio_report.h"
#include "common/media_files.h"
#include "common/sprite_sheet.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/sdl_sprite_device.h"
#include "tests/game/sheet/test_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace kelmot;

// The folder with the sheet, made the current directory once.
void EnterSheetFolder() {
    static const bool entered = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        const std::filesystem::path shipped = std::filesystem::path(KELMOT_DIST_DIR) / kSheetFile16;
        if (std::filesystem::exists(shipped)) {
            std::filesystem::current_path(shipped.parent_path());
            return true;
        }
        const auto dir =
            std::filesystem::temp_directory_path() / ("kelmot_frame_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        kelmot::testing::WriteTestSheet((dir / kSheetFile16).string(), false);
        std::filesystem::current_path(dir);
        return true;
    }();
    (void)entered;
}

struct Draw {
    int32_t sprite, frame, x, y;
};

// The map's 11 × 9 cells come first in a frame's draws.
constexpr size_t kMapCells = 99;

// The draws of one frame. The map is a pixel further on in every frame, as while the hero
// walks, so no frame equals the one before.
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

std::vector<std::vector<Draw>> WalkingFrames() {
    std::vector<std::vector<Draw>> frames;
    for (int scroll = 1; scroll <= 64; ++scroll)
        frames.push_back(FrameDraws(scroll));
    return frames;
}

void BM_GameFrame(benchmark::State& state, int width, int height) {
    EnterSheetFolder();
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    device.SetPaced(false);
    if (device.InitGraphics(640, 480, 16, 0) != 0) {
        state.SkipWithError("no graphics");
        return;
    }
    SDL_SetWindowFullscreen(screen.window(), 0);
    SDL_SetWindowSize(screen.window(), width, height);
    device.LoadSheet(kSheetFile16, 10, kKeyColour16);
    if (!device.SheetLoaded()) {
        state.SkipWithError("no sheet");
        return;
    }
    for (const SpriteLayout& s : kSpriteLayouts)
        device.DefineSprite(s.sprite, 1, 1, s.srcX, s.srcY, s.frameW, s.frameH, s.frameCount, s.perRow,
                            s.flag, 1);
    const std::vector<std::vector<Draw>> frames = WalkingFrames();
    size_t frame = 0;
    for (auto _ : state) {
        device.ClearBuffer(kKeyColour16);
        const size_t scroll = frame % frames.size();
        const std::vector<Draw>& draws = frames[frame++ % frames.size()];
        // The map's cells first, as the game draws them: the view at (-scroll, -scroll).
        device.BeginMap(-static_cast<int32_t>(scroll + 1), -static_cast<int32_t>(scroll + 1));
        for (size_t i = 0; i < draws.size(); ++i) {
            if (i == kMapCells)
                device.EndMap();
            device.SetSpriteFrame(draws[i].sprite, static_cast<int16_t>(draws[i].frame));
            device.PositionSprite(draws[i].sprite, draws[i].x, draws[i].y);
            device.DrawSprite(draws[i].sprite);
        }
        device.Flip();
    }
    device.EndGraphics();
}

void BM_BareSdlFrame(benchmark::State& state) {
    EnterSheetFolder();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 640, 480, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Surface* loaded = IMG_Load(kSheetFile16);
    if (!window || !renderer || !loaded) {
        state.SkipWithError("no window or sheet");
        return;
    }
    // The sheet in the window's own format: the map's cells are opaque, so copied as they are;
    // the sprites leave out the key colour.
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_GetWindowPixelFormat(window), 0);
    SDL_Texture* opaque = SDL_CreateTextureFromSurface(renderer, sheet);
    SDL_SetTextureBlendMode(opaque, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(sheet, SDL_TRUE, SDL_MapRGB(sheet->format, kKeyRed, kKeyGreen, kKeyBlue));
    SDL_Texture* keyed = SDL_CreateTextureFromSurface(renderer, sheet);
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(loaded);
    const std::vector<std::vector<Draw>> frames = WalkingFrames();
    size_t frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, kKeyRed, kKeyGreen, kKeyBlue, 255);
        SDL_RenderClear(renderer);
        for (const Draw& d : frames[frame++ % frames.size()]) {
            const SheetRect r = SpriteFrameRect(d.sprite, d.frame);
            const SDL_Rect src{r.x, r.y, r.w, r.h};
            const SDL_Rect dst{d.x, d.y, r.w, r.h};
            SDL_RenderCopy(renderer, d.sprite == SpriteTiles ? opaque : keyed, &src, &dst);
        }
        SDL_RenderPresent(renderer);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
    SDL_DestroyTexture(keyed);
    SDL_DestroyTexture(opaque);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

BENCHMARK_CAPTURE(BM_GameFrame, 1280x960, 1280, 960)
    ->Name("GameFrame1280x960")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, 1920x1080, 1920, 1080)
    ->Name("GameFrame1920x1080")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, 640x480, 640, 480)->Name("GameFrame640x480")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlFrame)->Name("BareSdlFrame")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return kelmot::bench::RunWithRatios(argc, argv,
                                        {{"GameFrame1280x960", "BareSdlFrame"},
                                         {"GameFrame1920x1080", "BareSdlFrame"},
                                         {"GameFrame640x480", "BareSdlFrame"}});
}
