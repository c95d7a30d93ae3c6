/*
 * Turns each effect recipe into WAV bytes. It then renders the chase theme once and writes one
 * copy per music level, each scaled so its loudest sample reaches that level's peak.
 */
#include "assets/sound/sound_forge.h"

#include "assets/sound/effects.h"
#include "assets/sound/music.h"
#include "assets/sound/wav.h"

#include <algorithm>

namespace kelmot::sound {

std::vector<ForgedFile> ForgeSounds() {
    std::vector<ForgedFile> files;
    for (const EffectRecipe& recipe : EffectRecipes()) {
        files.push_back({std::string(recipe.fileName), EncodeWav(FinishEffect(recipe.render()))});
    }
    const Stereo music = RenderMusic(ComposeChaseTheme());
    const double peak = std::max(Peak(music.left), Peak(music.right));
    for (const MusicLevel& level : kMusicLevels) {
        Stereo scaled = music;
        // One gain for both channels keeps the stereo balance: peak 0.5 and level.peak 0.9 give
        // 1.8. Silence gets gain 0 instead of a division by zero.
        const double gain = peak > 0.0 ? level.peak / peak : 0.0;
        for (std::size_t i = 0; i < scaled.Frames(); ++i) {
            scaled.left[i] *= gain;
            scaled.right[i] *= gain;
        }
        files.push_back({level.fileName, EncodeWav(scaled)});
    }
    return files;
}

} // namespace kelmot::sound
