// What the editor draws and saves, the game loads cell for cell and the play bot wins.
#include "common/settings.h"
#include "common/tiles.h"
#include "desktop/fake/recording_launcher.h"
#include "desktop/fake/scripted_dialogs.h"
#include "editor/file_commands.h"
#include "editor/map_model.h"
#include "game_test_support.h"
#include "play_bot.h"
#include "play_support.h"

#include <gtest/gtest.h>

namespace kelmot::editor::testing {
namespace {

using kelmot::testing::GameRig;

// Draws with the editor's model as the mouse would: one PlaceObject per cell.
void Place(MapDocument& doc, int object, int x, int y) {
    doc.selectedObject = object;
    doc.PlaceObject(x, y);
}

// Saves through "Uložit", answering Yes to every question.
void Save(MapDocument& doc, const std::filesystem::path& folder) {
    ScriptedDialogs dialogs;
    dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
    RecordingGameLauncher launcher;
    FileCommands files(doc, dialogs, launcher, folder, folder);
    // On failure, shows the text of the last message box the save put up.
    ASSERT_TRUE(files.Command2_Click()) << (dialogs.boxes.empty() ? "" : dialogs.boxes.back().text);
}

TEST(EditorAndGame, GameLoadsTheSavedLevelCellForCell) {
    MapDocument doc;
    // A 30 × 22 empty map with no file name.
    doc.StartWithMap(EditorMap(30, 22), std::nullopt);
    int x = 2;
    // Fifteen objects side by side on row 3 from x = 2, which puts 136, 137 and 138 at x 14, 15
    // and 16.
    for (int object : {23, 24, 25, 26, 134, 27, 28, 29, 124, 125, 126, 127, 136, 137, 138})
        Place(doc, object, x++, 3);
    // Room r goes to x = 2 + 4·(r mod 4) + 2·(r div 4) and y = 5 + 5·(r div 4), so room 0 is at
    // (2, 5) and room 7 at (16, 10).
    for (int room = 0; room < 8; ++room)
        Place(doc, kObjectRoomFirst + room, 2 + 4 * (room % 4) + room / 4 * 2, 5 + 5 * (room / 4));
    for (int wx = 3; wx <= 20; ++wx)
        Place(doc, kObjectWall, wx, 17);
    Place(doc, TileHeroStart, 10, 15);
    Place(doc, TileHeroStart, 12, 19); // the hero moves: one start only

    GameRig rig;
    Save(doc, rig.dir.path());
    rig.WriteSettings(SettingsRecord{});
    // The game starts on level 99, in the form LevelArgument gives.
    rig.game->Form_Load("ZQ99");
    ASSERT_TRUE(rig.game->LoadLevel());
    const Game& g = *rig.game;
    // The game keeps the seven-cell frame on each side.
    ASSERT_EQ(g.level.width, 30 + 14);
    ASSERT_EQ(g.level.height, 22 + 14);
    // Only the second hero start counts, shifted by the frame.
    EXPECT_EQ(g.hero.tileX, 12 + 7);
    EXPECT_EQ(g.hero.tileY, 19 + 7);
    int toilets = 0, bottles = 0;
    for (int fy = 0; fy < g.level.height; ++fy) {
        for (int fx = 0; fx < g.level.width; ++fx) {
            const int ex = fx - 7;
            const int ey = fy - 7;
            const bool inside = ex >= 0 && ey >= 0 && ex < 30 && ey < 22;
            int expected = inside ? doc.CellAt(ex, ey) : TileFloor;
            toilets += expected == TileToilet;
            bottles += expected == TileBottle;
            // Codes 135 to 138 are taken out of the grid and leave floor behind.
            if (expected >= TileHeroStart && expected <= TileSecret)
                expected = TileFloor;
            ASSERT_EQ(g.level.cells.At(fx, fy), expected) << "file cell " << fx << "," << fy;
        }
    }
    // Eight rooms with one bottle spot each.
    EXPECT_EQ(bottles, 8);
    // Every toilet drawn shows up in the game's toilet list.
    EXPECT_EQ(static_cast<int>(g.toilets.size()), toilets);
    ASSERT_EQ(g.enemies.size(), 4u); // the placeholder and three enemies
    // Codes 136 and 138, placed at x 14 and 16, become enemies 1 and 3 at those columns plus the
    // frame.
    EXPECT_EQ(g.enemies[1].tileX, 14 + 7);
    EXPECT_EQ(g.enemies[3].tileX, 16 + 7);
}

TEST(EditorAndGame, PlayBotWinsALevelDrawnInTheEditor) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(26, 20), std::nullopt);
    Place(doc, kObjectRoomFirst, 4, 3);      // room A, bottle spot (5, 6)
    Place(doc, kObjectRoomFirst + 4, 13, 3); // room E, bottle spot (14, 5)
    for (int wx = 2; wx <= 10; ++wx)         // a wall from the ring into the hall
        Place(doc, kObjectWall, wx, 10);
    for (int mx = 8; mx <= 11; ++mx)
        Place(doc, TileMoney, mx, 13);
    Place(doc, TileChair, 17, 12);
    Place(doc, TileExit, 21, 16);
    Place(doc, TileGuard, 22, 3);
    Place(doc, TileHeroStart, 4, 15);

    kelmot::testing::TempDir dir;
    Save(doc, dir.path());
    // The game reads its options from the settings file, which here holds the menu's defaults.
    const auto settings = EncodeSettings(kelmot::testing::MenuDefaultSettings());
    dir.Write(kSettingsFileName, std::string(settings.begin(), settings.end()));

    // Plays level 99 for at most 200000 ticks.
    const kelmot::testing::BotResult result = kelmot::testing::PlayLevelWithBot(dir.path(), 99, 200000);
    EXPECT_TRUE(result.won()) << "endState " << result.endState << " after " << result.ticks << " ticks, "
                              << result.lastWaitReason;
    // Each room's bottle spot received a bottle.
    EXPECT_EQ(result.bottlesPlaced, 2);
}

} // namespace
} // namespace kelmot::editor::testing
