// What the sound forge costs at build time: all effects, the music alone, and the whole set of
// finished files (the three music levels encoded as WAV included).
#include "assets/sound/effects.h"
#include "assets/sound/music.h"
#include "assets/sound/sound_forge.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelmot::sound;

void BM_AllEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (const EffectRecipe& recipe : EffectRecipes()) {
            Mono finished = FinishEffect(recipe.render());
            benchmark::DoNotOptimize(finished.data());
        }
    }
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

void BM_Music(benchmark::State& state) {
    const Score score = ComposeChaseTheme();
    for (auto _ : state) {
        Stereo music = RenderMusic(score);
        benchmark::DoNotOptimize(music.left.data());
    }
}
BENCHMARK(BM_Music)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeForge(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<ForgedFile> files = ForgeSounds();
        benchmark::DoNotOptimize(files.data());
    }
}
BENCHMARK(BM_WholeForge)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
