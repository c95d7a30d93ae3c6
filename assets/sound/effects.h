// The game's sound effects, each synthesised from scratch. The raw renders are mono at the
// forge's sample rate; FinishEffect gives them the common loudness and click-free ends.
#pragma once

#include "assets/sound/dsp.h"

#include <span>
#include <string_view>

namespace kelmot::sound {

Mono RenderFlush();    // a toilet flush: lever, rushing swirl, gurgles and the final gulp
Mono RenderTeleport(); // a rising shimmering sweep that dissolves into sparkles
Mono RenderPickUp();   // a bright two-note coin chime
Mono RenderCaught();   // a short voiced cry "ah!" (effects_voice.cpp)
Mono RenderScrape();   // a piece of furniture dragged over the floor
Mono RenderRefusal();  // a low "uh-uh" buzzer
Mono RenderBottle();   // a glass bottle set down on the floor
Mono RenderTriumph();  // a short brass-like fanfare

// Loudness every effect is brought to: the root mean square of its loudest 50 ms.
inline constexpr double kEffectLoudness = 0.2;
// No effect sample comes above this.
inline constexpr double kEffectCeiling = 0.89;

// Normalises to the common loudness and fades both ends.
Mono FinishEffect(Mono raw);

struct EffectRecipe {
    std::string_view fileName;
    Mono (*render)();
};

// Every effect the game loads, by file name.
std::span<const EffectRecipe> EffectRecipes();

} // namespace kelmot::sound
