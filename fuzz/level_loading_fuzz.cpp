// Feeds arbitrary bytes to the game's whole loading of a level: the file read as Level01.ZQT,
// LoadLevel into the level with its hero, enemies and toilets, the chase field, a few ticks
// of the enemies. Whatever the file, nothing reads outside the map.
#include "common/settings.h"
#include "fuzz/scratch_folder.h"
#include "game/fake/fake_clock.h"
#include "game/fake/fake_game_window.h"
#include "game/fake/recording_sprite_device.h"
#include "game/game.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace kelmot;

namespace {

const std::filesystem::path& Folder() {
    static const ScratchFolder folder("kelmot_fuzz_loading_");
    static const bool settingsWritten = [] {
        SettingsRecord settings;
        settings.enemyIq = 0; // the deepest chase field
        return WriteSettingsFile(folder.path() / kSettingsFileName, settings);
    }();
    (void)settingsWritten;
    return folder.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(Folder() / "Level01.ZQT", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    RecordingSpriteDevice device;
    device.recordCalls = false;
    FakeGameWindow window;
    FakeClock clock;
    Game game(device, window, clock, Folder());
    game.Form_Load("ZQ01");
    game.dirDX = {1, 0, -1, 0};
    game.dirDY = {0, 1, 0, -1};
    if (!game.LoadLevel()) {
        if (window.messages.empty())
            std::abort(); // a refused level is always told
        return 0;
    }
    const LevelInfo& level = game.level;
    if (!level.InMap(game.hero.tileX, game.hero.tileY) && !(game.hero.tileX == 0 && game.hero.tileY == 0))
        std::abort();
    for (size_t e = 1; e < game.enemies.size(); ++e)
        if (!level.InMap(game.enemies[e].tileX, game.enemies[e].tileY))
            std::abort();
    if (level.bottleBar < 0 || level.moneyStep < 0)
        std::abort();
    game.BuildChaseBase();
    game.PlaceHero(game.hero.tileX, game.hero.tileY, DirUp);
    game.BuildChaseField();
    for (int tick = 0; tick < 3; ++tick)
        game.UpdateEnemies();
    return 0;
}
