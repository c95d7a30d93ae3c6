// One tick of the main loop as RunGame makes it on a slow-task frame: UpdateHero (walking
// back and forth, so the chase field is rebuilt at every step), UpdateEnemies with 30
// enemies, the three animation steps, DrawEnemies, DrawHero, DrawStatus and Flip, all into
// the recording device with the call log off. The level is the editor's 40 × 40 map inside
// its frame: 54 × 54 cells, chase depth 80.
#include "common/level_file.h"
#include "common/settings.h"
#include "common/tiles.h"
#include "game/fake/fake_clock.h"
#include "game/fake/fake_game_window.h"
#include "game/fake/recording_sprite_device.h"
#include "game/game.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using namespace kelmot;

constexpr int kInner = 40;
constexpr int kEnemies = 30;

// Walls round the map, pillars on a grid, furniture, puddles and items scattered, the hero in
// the middle of a free row, 30 enemies of the three kinds spread over the map.
EditorMap MakeMap() {
    EditorMap map(kInner, kInner);
    std::mt19937 rng(5);
    for (int i = 0; i < kInner; ++i) {
        map.at(i, 0) = map.at(i, kInner - 1) = map.at(0, i) = map.at(kInner - 1, i) = 1;
    }
    for (int y = 4; y < kInner - 1; y += 4) {
        for (int x = 4; x < kInner - 1; x += 4) {
            map.at(x, y) = 5;
        }
    }
    const int scattered[] = {TileChair, TileCrate, TilePuddle, TileMoney, TileLife, TileTeleport};
    std::uniform_int_distribution<int> cell(1, kInner - 2);
    for (int i = 0; i < 120; ++i) {
        const int x = cell(rng);
        const int y = cell(rng);
        if (map.at(x, y) == TileFloor && y != kInner / 2 + 1) {
            map.at(x, y) = scattered[i % 6];
        }
    }
    map.at(kInner / 2, kInner / 2 + 1) = TileHeroStart;
    const int kinds[] = {TileBoss, TileGuard, TileSecret};
    for (int placed = 0; placed < kEnemies;) {
        const int x = cell(rng);
        const int y = cell(rng);
        if (map.at(x, y) == TileFloor && y != kInner / 2 + 1) {
            map.at(x, y) = kinds[placed % 3];
            ++placed;
        }
    }
    return map;
}

// A crowd: a map `inner` cells square, walled round, the hero in the middle, a guard on every
// other cell of every other row (a quarter of the map).
EditorMap MakeCrowdMap(int inner) {
    EditorMap map(inner, inner);
    for (int i = 0; i < inner; ++i)
        map.at(i, 0) = map.at(i, inner - 1) = map.at(0, i) = map.at(inner - 1, i) = 1;
    for (int y = 2; y < inner - 2; y += 2)
        for (int x = 2; x < inner - 2; x += 2)
            map.at(x, y) = TileGuard;
    map.at(inner / 2 + 1, inner / 2 + 1) = TileHeroStart;
    return map;
}

struct TickRig {
    std::filesystem::path dir;
    RecordingSpriteDevice device;
    FakeGameWindow window;
    FakeClock clock;
    std::unique_ptr<Game> game;

    explicit TickRig(const EditorMap& map = MakeMap()) {
        dir = std::filesystem::temp_directory_path() / ("kelmot_tick_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        SettingsRecord settings; // fastest game, deepest chase, fastest enemies
        settings.soundOn = kTrue;
        settings.lifeCharge = 16 * 1000; // the hero is caught now and then; play goes on
        settings.teleportCharge = 0;
        WriteSettingsFile(dir / kSettingsFileName, settings);
        WriteEditorLevel(dir / "Level01.ZQT", map);

        device.recordCalls = false;
        // Right for eight cells, then left for eight, over and over.
        device.keyScript = [](int32_t key, int64_t flips) {
            const bool right = (flips / 64) % 2 == 0;
            return key == (right ? VkRight : VkLeft);
        };
        game = std::make_unique<Game>(device, window, clock, dir);
        Game& g = *game;
        g.Form_Load("ZQ01");
        // The set-up of Form_Activate without media and loop.
        g.dirDX = {1, 0, -1, 0};
        g.dirDY = {0, 1, 0, -1};
        g.heroScreenX = 256;
        g.heroScreenY = 192;
        g.hero.kind = 0;
        g.hero.animMode = ModeWalking;
        if (!g.LoadLevel()) {
            std::abort();
        }
        g.BuildChaseBase();
        g.PlaceHero(g.hero.tileX, g.hero.tileY, DirUp);
        g.BuildChaseField();
    }
    ~TickRig() { std::filesystem::remove_all(dir); }

    void Tick() {
        Game& g = *game;
        clock.secondsSinceMidnight += 1.0 / 60;
        device.ClearBuffer(g.keyColour);
        g.UpdateHero();
        g.UpdateEnemies();
        g.AnimateFlush();
        g.AnimateHero();
        g.AnimateEnemies();
        g.DrawEnemies();
        g.DrawHero();
        g.DrawStatus();
        device.Flip();
        if (g.hero.tileX != lastX || g.hero.tileY != lastY) {
            ++heroSteps;
            lastX = g.hero.tileX;
            lastY = g.hero.tileY;
        }
    }

    int64_t heroSteps = 0;
    int lastX = -1;
    int lastY = -1;
};

void BM_GameTick(benchmark::State& state) {
    TickRig rig;
    if (rig.game->level.width != 54 || rig.game->enemies.size() != kEnemies + 1) {
        state.SkipWithError("level not as planned");
        return;
    }
    for (auto _ : state) {
        rig.Tick();
    }
    // Ticks per hero step: each step rebuilds the chase field (8 when he walks all the time).
    state.counters["ticks_per_step"] =
        static_cast<double>(rig.device.flips()) / static_cast<double>(std::max<int64_t>(rig.heroSteps, 1));
}
BENCHMARK(BM_GameTick)->Unit(benchmark::kMicrosecond);

// The enemies' share alone (decisions, moves, held cells), the hero standing.
void BM_UpdateEnemies(benchmark::State& state) {
    TickRig rig;
    for (auto _ : state) {
        rig.clock.secondsSinceMidnight += 1.0 / 60;
        rig.game->UpdateEnemies();
    }
}
BENCHMARK(BM_UpdateEnemies)->Unit(benchmark::kMicrosecond);

// The enemies' share of a tick in a crowd (the largest playable map holds 511 × 511 cells):
// the cost must grow with the number of enemies, not with its square.
void BM_CrowdEnemies(benchmark::State& state) {
    TickRig rig(MakeCrowdMap(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        rig.clock.secondsSinceMidnight += 1.0 / 60;
        rig.game->UpdateEnemies();
        rig.game->AnimateEnemies();
        rig.game->DrawEnemies();
    }
    state.counters["enemies"] = static_cast<double>(rig.game->enemies.size() - 1);
}
BENCHMARK(BM_CrowdEnemies)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
