/*
 * Checks how a level file becomes game state. Maps are built with WalledRows and CodeByte and
 * written to the rig's folder. They are then read either by LoadLevel directly or through
 * Form_Activate, which also reports errors and starts play. Form_Load has to come first because
 * its argument picks the file: "ZQ04" reads Level04.ZQT. The tests pin the map size and cells, the
 * bottle and money counters, the hero, enemy and toilet start state, the chase field built on
 * activation, and the message and exit code for a missing or damaged file.
 */
#include "common/tiles.h"
#include "game_test_support.h"

#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// 16 × 12 map with a wall ring; the cells given are put in.
std::vector<std::string> MapWith(const std::vector<std::tuple<int, int, int>>& cells) {
    // The wall ring fills only the outer border, so every cell placed here with x in 1..14 and y
    // in 1..10 lands on floor.
    auto rows = WalledRows(16, 12);
    for (const auto& [x, y, code] : cells)
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = CodeByte(code);
    return rows;
}

TEST(LevelLoading, BuildsLevelHeroToiletsEnemiesAndCounters) {
    GameRig rig;
    SettingsRecord s;
    s.enemySpeed = 1; // boss 1, secret 1, guard 2
    rig.WriteSettings(s);
    std::vector<std::tuple<int, int, int>> cells = {
        {3, 2, TileBottle}, {5, 2, TileBottle},    {7, 2, TileBottle},    {2, 4, TileToilet},
        {9, 6, TileToilet}, {4, 5, TileHeroStart}, {8, 8, TileHeroStart}, // the last start cell wins
        {10, 3, TileBoss},  {11, 3, TileGuard},    {12, 9, TileSecret},   {6, 6, TilePuddle}};
    // Seven money cells give a money step of 320 / 7 = 45, truncated.
    for (int i = 0; i < 7; ++i)
        cells.emplace_back(2 + i, 10, TileMoney);
    // The file name and the "ZQ04" argument share the number, which is how the loader finds this
    // file.
    rig.WriteLevel("Level04.ZQT", MapWith(cells));
    rig.game->Form_Load("ZQ04");
    ASSERT_TRUE(rig.game->LoadLevel());
    const Game& g = *rig.game;

    EXPECT_EQ(g.level.formatMark, 1);
    EXPECT_EQ(g.level.width, 16);
    EXPECT_EQ(g.level.height, 12);
    // The expected step is 320 divided by the three bottles, truncated: 320 / 3 = 106, and the bar
    // starts at 106 × 3 = 318.
    EXPECT_EQ(g.level.bottleStep, 106);
    EXPECT_EQ(g.level.bottleBar, 318);
    EXPECT_EQ(g.level.moneyStep, 45);
    EXPECT_EQ(g.level.moneyBar, 0);
    EXPECT_EQ(g.hero.tileX, 8);
    EXPECT_EQ(g.hero.tileY, 8);

    // Start codes become floor; everything else stays; the extra column and row are 0.
    for (auto [x, y] : {std::pair{4, 5}, {8, 8}, {10, 3}, {11, 3}, {12, 9}})
        EXPECT_EQ(g.level.cells.At(x, y), TileFloor) << x << "," << y;
    EXPECT_EQ(g.level.cells.At(2, 4), TileToilet);
    EXPECT_EQ(g.level.cells.At(3, 2), TileBottle);
    EXPECT_EQ(g.level.cells.At(6, 6), TilePuddle);
    // The upper bounds are 16 and 12 for a 16 × 12 map, so indexes 16 and 12 are a spare column
    // and row that read 0.
    EXPECT_EQ(g.level.cells.At(0, 0), 1);
    EXPECT_EQ(g.level.cells.UpperX(), 16);
    EXPECT_EQ(g.level.cells.UpperY(), 12);
    EXPECT_EQ(g.level.cells.At(16, 5), 0);
    EXPECT_EQ(g.level.cells.At(5, 12), 0);

    ASSERT_EQ(g.toilets.size(), 2u);
    EXPECT_EQ(g.toilets[0].x, 2);
    EXPECT_EQ(g.toilets[0].y, 4);
    EXPECT_EQ(g.toilets[1].x, 9);
    EXPECT_EQ(g.toilets[1].y, 6);
    EXPECT_FALSE(g.toilets[0].flushed || g.toilets[1].flushed);

    // Element 0 is the placeholder; the enemies follow in file order.
    ASSERT_EQ(g.enemies.size(), 4u);
    EXPECT_EQ(g.enemies[0].kind, 0);
    struct Want {
        int x, y, kind, speed;
    };
    // Kind codes are 1 for the boss, 3 for the guard and 4 for the secret one. Only the guard gets
    // twice the settings' enemySpeed.
    const Want want[] = {{10, 3, 1, 1}, {11, 3, 3, 2}, {12, 9, 4, 1}};
    for (int i = 0; i < 3; ++i) {
        const Actor& e = g.enemies[static_cast<size_t>(i + 1)];
        EXPECT_EQ(e.tileX, want[i].x);
        EXPECT_EQ(e.tileY, want[i].y);
        EXPECT_EQ(e.pixelX, 64 * want[i].x);
        EXPECT_EQ(e.pixelY, 64 * want[i].y);
        EXPECT_EQ(e.kind, want[i].kind);
        EXPECT_EQ(e.speed, want[i].speed);
        EXPECT_EQ(e.frame, 72);
        EXPECT_EQ(e.firstFrame, 72);
        EXPECT_EQ(e.lastFrame, 95);
        EXPECT_EQ(e.animMode, ModeWalking);
        EXPECT_EQ(e.dir, DirNone);
        EXPECT_EQ(e.facing, DirDown);
    }
}

TEST(LevelLoading, CountersWithoutBottlesMoneyOrToilets) {
    struct Case {
        int bottles, money;
        int16_t bottleStep, bottleBar, moneyStep;
    };
    // Each case follows the same rule as the full level, so 4 bottles give 320 / 4 = 80 and 7 give
    // 45 × 7 = 315. With no money the step is 1, not a division by zero.
    for (const Case& c : {Case{0, 0, 0, 0, 1}, Case{4, 1, 80, 320, 320}, Case{7, 3, 45, 315, 106}}) {
        GameRig rig;
        std::vector<std::tuple<int, int, int>> cells;
        for (int i = 0; i < c.bottles; ++i)
            cells.emplace_back(1 + i, 1, TileBottle);
        for (int i = 0; i < c.money; ++i)
            cells.emplace_back(1 + i, 2, TileMoney);
        rig.WriteLevel("Level02.ZQT", MapWith(cells));
        rig.game->Form_Load("ZQ02");
        ASSERT_TRUE(rig.game->LoadLevel());
        EXPECT_EQ(rig.game->level.bottleStep, c.bottleStep);
        EXPECT_EQ(rig.game->level.bottleBar, c.bottleBar);
        EXPECT_EQ(rig.game->level.moneyStep, c.moneyStep);
        EXPECT_EQ(rig.game->level.moneyBar, 0);
        // Without toilets the list keeps its one empty entry; the hero starts at (0, 0).
        EXPECT_EQ(rig.game->toilets.size(), 1u);
        EXPECT_EQ(rig.game->hero.tileX, 0);
        EXPECT_EQ(rig.game->hero.tileY, 0);
    }
}

TEST(LevelLoading, FewerRowsThanTheHeightLeaveFloor) {
    GameRig rig;
    // The header declares five rows but only two follow. Rows 2 to 4 then stay 0, which is floor.
    rig.dir.Write("Level03.ZQT", LevelBytes({"1111", "1111"}, 4, 5));
    rig.game->Form_Load("ZQ03");
    ASSERT_TRUE(rig.game->LoadLevel());
    EXPECT_EQ(rig.game->level.cells.At(2, 1), 1);
    EXPECT_EQ(rig.game->level.cells.At(2, 3), 0);
}

TEST(LevelLoading, ShortMapLineShowsTheExactMessageAndEndsAtOnce) {
    GameRig rig;
    auto rows = WalledRows(12, 10);
    // Row 5 becomes one byte shorter than the width. Other rows are untouched, so the message must
    // name row 5.
    rows[5].pop_back();
    rig.WriteLevel("Level01.ZQT", rows);
    rig.game->Form_Load("ZQ01");
    // Comparing the listing afterwards shows the failed start wrote no file into the folder.
    const std::string before = rig.dir.Listing();
    rig.game->Form_Activate();
    ASSERT_EQ(rig.window.messages.size(), 1u);
    EXPECT_EQ(rig.window.messages[0],
              (WindowMessage{"NEODPOVIDA DELKA RADKU 5 V Level01.ZQT!", "KelmotMan", MessageIcon::Critical}));
    EXPECT_TRUE(rig.window.closed);
    EXPECT_TRUE(rig.device.calls().empty());
    EXPECT_EQ(rig.dir.Listing(), before);
    EXPECT_EQ(rig.game->ExitCode(), 1);
}

TEST(LevelLoading, DamagedFilesAreReportedNamingTheFileAndNothingRuns) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* part; // a piece of the message
    };
    // The header declares a map 600 wide with no rows behind it, so only the size check can reject
    // it.
    std::string tooLarge = LevelBytes({}, 600, 20);
    const Case cases[] = {
        {"missing header", "1\r\n 20 \r\n", "výška mapy"},
        {"header not a number", "1\r\nabc\r\n 3 \r\n", "šířka mapy"},
        {"more lines than the height", LevelBytes({"111", "101", "111", "111"}, 3, 3), "víc řádků"},
        {"byte below 48", LevelBytes({"111", "1/1", "111"}), "neplatný znak"},
        {"too large to play", tooLarge, "příliš velká"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        rig.dir.Write("Level06.ZQT", c.bytes);
        rig.game->Form_Load("ZQ06");
        rig.game->Form_Activate();
        ASSERT_EQ(rig.window.messages.size(), 1u);
        EXPECT_NE(rig.window.messages[0].text.find("Level06.ZQT"), std::string::npos);
        // Only a piece of each message is matched, so the wording around the file name may change
        // without breaking these cases.
        EXPECT_NE(rig.window.messages[0].text.find(c.part), std::string::npos) << rig.window.messages[0].text;
        EXPECT_EQ(rig.window.messages[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(rig.window.closed);
        EXPECT_TRUE(rig.device.calls().empty());
    }
}

TEST(LevelLoading, MissingLevelFileIsReportedAndTheFileNameMatchesWithoutCase) {
    {
        GameRig rig;
        rig.game->Form_Load("ZQ08");
        rig.game->Form_Activate();
        ASSERT_EQ(rig.window.messages.size(), 1u);
        EXPECT_NE(rig.window.messages[0].text.find("Level08.ZQT"), std::string::npos);
        EXPECT_TRUE(rig.window.closed);
    }
    {
        GameRig rig;
        // A lower-case name must still be found for "ZQ99", which shows the file lookup ignores
        // case.
        rig.WriteLevel("level99.zqt", WalledRows(14, 14));
        rig.game->Form_Load("ZQ99");
        EXPECT_TRUE(rig.game->LoadLevel());
        EXPECT_EQ(rig.game->level.width, 14);
    }
}

TEST(LevelLoading, ActivationPlacesTheHeroAndBuildsTheChaseField) {
    GameRig rig;
    rig.WriteLevel("Level05.ZQT",
                   MapWith({{5, 4, TileHeroStart}, {6, 4, 3}, {5, 6, TileBoss}, {9, 9, TileMoney}}));
    // ESC is held from the first flip, so Form_Activate ends its loop at once and leaves the start
    // state to inspect.
    rig.EscapeAfterFlips(0);
    rig.game->Form_Load("ZQ05");
    rig.game->Form_Activate();
    const Game& g = *rig.game;
    // The direction tables are indexed right, down, left, up.
    EXPECT_EQ(g.dirDX, (std::array<int16_t, 4>{1, 0, -1, 0}));
    EXPECT_EQ(g.dirDY, (std::array<int16_t, 4>{0, 1, 0, -1}));
    EXPECT_EQ(g.heroScreenX, 256);
    EXPECT_EQ(g.heroScreenY, 192);
    // Standing on his start cell, facing up.
    EXPECT_EQ(g.hero.tileX, 5);
    EXPECT_EQ(g.hero.tileY, 4);
    // The hero's pixel position is the map offset that puts his cell at screen (256, 192): 256 −
    // 64 × 5 = −64.
    EXPECT_EQ(g.hero.pixelX, 256 - 64 * 5);
    EXPECT_EQ(g.hero.pixelY, 192 - 64 * 4);
    EXPECT_EQ(g.hero.facing, DirUp);
    EXPECT_EQ(g.hero.dir, DirNone);
    EXPECT_EQ(g.hero.firstFrame, 48);
    EXPECT_EQ(g.hero.lastFrame, 71);
    EXPECT_EQ(g.hero.frame, 48);
    EXPECT_EQ(g.hero.kind, 0);
    EXPECT_EQ(g.hero.animMode, ModeWalking);
    EXPECT_EQ(g.hero.speed, 8);
    // The base: floor (start cells included) free, walls and items not.
    EXPECT_TRUE(g.chase.BaseFree(5, 4));
    EXPECT_TRUE(g.chase.BaseFree(5, 6));
    // Code 3 at (6, 4) is not floor, so the base treats it as blocked, like the money and the wall
    // ring.
    EXPECT_FALSE(g.chase.BaseFree(6, 4));
    EXPECT_FALSE(g.chase.BaseFree(9, 9));
    EXPECT_FALSE(g.chase.BaseFree(0, 0));
    // The field is flooded from the hero's cell.
    EXPECT_EQ(g.chase.Value(5, 4), 0);
    EXPECT_EQ(g.chase.Value(5, 6), 2);
    // The path from (5, 4) to (7, 4) goes round the blocked cell through (5, 5), (6, 5) and (7,
    // 5), which takes four steps.
    EXPECT_EQ(g.chase.Value(7, 4), 4); // round the wall piece at (6, 4)
}

} // namespace
} // namespace kelmot::testing
