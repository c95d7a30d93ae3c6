#include "assets/sound/sound_forge.h"

#include "assets/sound/effects.h"
#include "assets/sound/music.h"
#include "assets/sound/wav.h"

namespace kelmot::sound {

std::vector<ForgedFile> ForgeSounds() {
    std::vector<ForgedFile> files;
    for (const EffectRecipe& recipe : EffectRecipes()) {
        files.push_back({std::string(recipe.fileName), EncodeWav(FinishEffect(recipe.render()))});
    }
    const Stereo music = RenderMusic(ComposeChaseTheme());
    for (const MusicLevel& level : kMusicLevels) {
        Stereo scaled = music;
        for (std::size_t i = 0; i < scaled.Frames(); ++i) {
            scaled.left[i] *= level.peak;
            scaled.right[i] *= level.peak;
        }
        files.push_back({level.fileName, EncodeWav(scaled)});
    }
    return files;
}

} // namespace kelmot::sound
