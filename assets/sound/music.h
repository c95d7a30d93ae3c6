// The band plays the score: instruments, a room reverb, an echo on the lead, and a mix that
// loops without a seam.
#pragma once

#include "assets/sound/dsp.h"
#include "assets/sound/music_score.h"
#include "common/media_files.h"

namespace kelmot::sound {

// Renders exactly score.Steps() sixteenths. Everything still sounding at the end (releases,
// echoes, the reverb) is folded back onto the start, so the last frame flows into the first
// when the tune is played over and over. The level is the mix's own; the forge scales it.
Stereo RenderMusic(const Score& score);

// Music levels written by the forge, by file name: the menu calls them loud, normal and quiet.
// Even the loud one leaves headroom, so that effects played over it still stand out and the
// sum rarely reaches full scale.
struct MusicLevel {
    const char* fileName;
    double peak; // the loudest sample, as a fraction of full scale
};
inline constexpr MusicLevel kMusicLevels[] = {
    {kMusicFiles[0], 0.7},  // -3 dB
    {kMusicFiles[1], 0.35}, // -9 dB
    {kMusicFiles[2], 0.17}, // -15.4 dB
};

} // namespace kelmot::sound
