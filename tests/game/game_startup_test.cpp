/*
 * Tests the game's start-up through its public entry points, driven by a rig of fake device,
 * window, clock and directories. The covered steps are refusing bad command lines, reading the
 * settings into presets, starting sound and graphics in a fixed order, and the failure paths. They
 * also cover the per-frame drawing order, the end screen and the slow tasks. Each test writes a
 * settings file and a level, then calls Form_Load and usually Form_Activate. It then checks the
 * recorded device calls, the window log and messages, and the files left behind.
 */
#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "game/presets.h"
#include "game_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// A small walled level with the hero in the middle, as Level07.ZQT.
void WriteSmallLevel(const GameRig& rig, const std::string& name = "Level07.ZQT") {
    // Rows are indexed row first, then column, so this byte is x = 10, y = 8 of a 20 by 16 walled
    // map; the toilet test below confirms the order with rows[7][11] at flushX 11, flushY 7.
    auto rows = WalledRows(20, 16);
    rows[8][10] = CodeByte(TileHeroStart);
    rig.WriteLevel(name, rows);
}

// Counts exact matches of one call name in a recorded call list, so a test can require a call once
// or not at all.
size_t Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

// The lines are empty, wrong case, wrong prefix, too short, missing a letter, and with a letter
// where a digit belongs; each must end with the same single message, a closed window, exit code 1,
// and no device call or file.
TEST(GameStartup, RefusedCommandLinesShowOnlyTheRefusalAndTouchNoFile) {
    for (const char* line : {"", "zq07", "XY07", "ZQ", "Q07", "ZQ7x"}) {
        SCOPED_TRACE(line);
        GameRig rig;
        rig.game->Form_Load(line);
        rig.game->Form_Activate();
        ASSERT_EQ(rig.window.messages.size(), 1u);
        EXPECT_EQ(rig.window.messages[0], (WindowMessage{"Tento soubor nespouštějte, Spusťte hlavní menu",
                                                         "KelmotMan", MessageIcon::None}));
        EXPECT_TRUE(rig.window.closed);
        EXPECT_TRUE(rig.game->WindowClosed());
        EXPECT_TRUE(rig.device.calls().empty());
        EXPECT_EQ(rig.dir.Listing(), ""); // not even the settings file is created
        EXPECT_EQ(rig.game->ExitCode(), 1);
    }
}

// The two digits after the prefix give both the level number and the Level<NN>.ZQT file name. The
// label always takes the strip at x 460, width 180, which ends at 460 + 180 = 640, the screen
// width asked of InitGraphics below.
TEST(GameStartup, CommandLineNamesTheLevelFileAndPlacesTheLabel) {
    struct Case {
        const char* line;
        int level;
        const char* file;
    };
    for (const Case& c :
         {Case{"ZQ07", 7, "Level07.ZQT"}, Case{"ZQ99", 99, "Level99.ZQT"}, Case{"ZQ10", 10, "Level10.ZQT"}}) {
        GameRig rig;
        rig.game->Form_Load(c.line);
        EXPECT_EQ(rig.game->levelNumber, c.level);
        EXPECT_EQ(rig.game->levelFileName, c.file);
        EXPECT_TRUE(rig.window.messages.empty());
        EXPECT_FALSE(rig.window.closed);
        EXPECT_EQ((std::vector<int>{rig.window.labelLeft, rig.window.labelTop, rig.window.labelWidth,
                                    rig.window.labelHeight}),
                  (std::vector<int>{460, 0, 180, 480}));
    }
}

// With no settings file, an empty one is written and every field reads as zero. That selects the
// first preset row: 16-bit sheet with key colour 54906, hero step 8, chase depth 80 and no music.
TEST(GameStartup, MissingSettingsFileIsCreatedEmptyAndReadsAsZeros) {
    GameRig rig;
    rig.game->Form_Load("ZQ01");
    EXPECT_EQ(rig.dir.Read(kSettingsFileName), "");
    EXPECT_EQ(rig.game->settings, SettingsRecord{});
    EXPECT_EQ(rig.game->sheetFileName, "AllesX.ZQB");
    EXPECT_EQ(rig.game->keyColour, 54906);
    EXPECT_EQ(rig.game->colourBits, 16);
    EXPECT_EQ(rig.game->heroStep, 8);
    EXPECT_EQ(rig.game->chaseDepth, 80);
    EXPECT_EQ(rig.game->musicFileName, "");
}

TEST(GameStartup, LoadConfigDerivesEveryPreset) {
    struct Case {
        int16_t gameSpeed, enemyIq, enemySpeed, colourDepth, music;
        int16_t heroStep, frameDiv, slowDiv, chaseDepth, boss, secret, guard;
        const char* sheet;
        int32_t key;
        int16_t bits;
        const char* musicFile;
    };
    // Columns: the five settings, then the expected step, frame and slow divisors, chase depth,
    // the three enemy speeds, sheet, key colour, bits and music file. Colour depth 0 gives the
    // 16-bit sheet, while 1 and 5 both give the 8-bit one.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 8, 1, 1, 80, 2, 4, 4, "AllesX.ZQB", 54906, 16, ""},
        {1, 1, 1, 1, 1, 4, 1, 4, 40, 1, 1, 2, "Alles8X.ZQB", 248, 8, "music1.ZQW"},
        {2, 2, 2, 5, 2, 4, 2, 4, 10, 1, 1, 1, "Alles8X.ZQB", 248, 8, "music2.ZQW"},
        {3, 0, 1, 0, 3, 2, 2, 8, 80, 1, 1, 2, "AllesX.ZQB", 54906, 16, "music3.ZQW"},
        // Values outside the menu's lists take the menu's reset choices.
        {9, -1, 7, 0, 0, 4, 2, 4, 10, 1, 1, 2, "AllesX.ZQB", 54906, 16, ""},
    };
    // In the last row, game speed 9 yields the same divisors as speed 2 (4, 2, 4). Enemy IQ -1
    // yields depth 10 as IQ 2 does, and enemy speed 7 yields the speeds of setting 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameSpeed);
        GameRig rig;
        SettingsRecord s;
        s.gameSpeed = c.gameSpeed;
        s.enemyIq = c.enemyIq;
        s.enemySpeed = c.enemySpeed;
        s.colourDepth = c.colourDepth;
        s.music = c.music;
        rig.WriteSettings(s);
        rig.game->Form_Load("ZQ03");
        const Game& g = *rig.game;
        EXPECT_EQ(g.heroStep, c.heroStep);
        EXPECT_EQ(g.frameDiv, c.frameDiv);
        EXPECT_EQ(g.slowDiv, c.slowDiv);
        EXPECT_EQ(g.chaseDepth, c.chaseDepth);
        EXPECT_EQ(g.bossSpeed, c.boss);
        EXPECT_EQ(g.secretSpeed, c.secret);
        EXPECT_EQ(g.guardSpeed, c.guard);
        EXPECT_EQ(g.sheetFileName, c.sheet);
        EXPECT_EQ(g.keyColour, c.key);
        EXPECT_EQ(g.colourBits, c.bits);
        EXPECT_EQ(g.musicFileName, c.musicFile);
    }
}

TEST(GameStartup, MediaAreStartedInOrderForEachSoundChoice) {
    struct Case {
        int16_t soundOn, music;
        bool initSound;
        std::vector<std::pair<int64_t, std::string>> loads;
        bool looped, endSound;
    };
    // Effect slots run 0 to 8 with slot 6 left out; slot 6 is the music, appended after the
    // effects when both are on.
    const std::vector<std::pair<int64_t, std::string>> effects = {
        {0, "Flush.ZQW"}, {1, "laser.ZQW"}, {2, "pick.ZQW"},  {3, "ah.ZQW"},
        {4, "posun.ZQW"}, {5, "ne.ZQW"},    {7, "lahev.ZQW"}, {8, "yes.ZQW"}};
    auto effectsAndMusic = effects;
    effectsAndMusic.emplace_back(6, "music3.ZQW");
    // Cases: effects only; music only; both; neither. Music alone still initialises sound and
    // loops slot 6, which is stopped at exit, yet no EndSound is expected. With neither, InitSound
    // is never called.
    const Case cases[] = {
        {kTrue, 0, true, effects, false, true},
        {kFalse, 2, true, {{6, "music2.ZQW"}}, true, false},
        {kTrue, 3, true, effectsAndMusic, true, true},
        {kFalse, 0, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.soundOn << " " << c.music);
        GameRig rig;
        SettingsRecord s;
        s.soundOn = c.soundOn;
        s.music = c.music;
        rig.WriteSettings(s);
        WriteSmallLevel(rig);
        // Ends the main loop after one flip so Form_Activate returns and the whole call log can be
        // checked.
        rig.EscapeAfterFlips(1);
        rig.game->Form_Load("ZQ07");
        rig.game->Form_Activate();

        const auto names = rig.device.CallNames();
        ASSERT_GE(names.size(), 2u);
        // The window handle is handed over before anything else, then graphics are opened at 640
        // by 480 in 16 bits.
        EXPECT_EQ(names[0], "hWnd");
        EXPECT_EQ(rig.device.calls()[0].args[0], static_cast<int64_t>(FakeGameWindow::kHandle));
        EXPECT_EQ(rig.device.calls()[1], (DeviceCall{"InitGraphics", {640, 480, 16, 0}, ""}));
        EXPECT_EQ(Count(names, "InitSound"), c.initSound ? 1u : 0u);
        std::vector<std::pair<int64_t, std::string>> loads;
        for (const DeviceCall& call : rig.device.CallsNamed("LoadSound"))
            loads.emplace_back(call.args[0], call.text);
        EXPECT_EQ(loads, c.loads);
        const std::vector<DeviceCall> looped{{"PlayLooped", {6}, ""}};
        const std::vector<DeviceCall> stopped{{"StopSound", {6}, ""}};
        EXPECT_EQ(rig.device.CallsNamed("PlayLooped"), c.looped ? looped : std::vector<DeviceCall>{});
        EXPECT_EQ(rig.device.CallsNamed("StopSound"), c.looped ? stopped : std::vector<DeviceCall>{});
        EXPECT_EQ(Count(names, "EndSound"), c.endSound ? 1u : 0u);
        // The sheet comes after the sounds, then the ten sprites.
        const auto sheet = std::find(names.begin(), names.end(), "LoadSheet");
        ASSERT_NE(sheet, names.end());
        // Searching onward from LoadSheet must find no LoadSound, so every sound is loaded before
        // the sheet.
        EXPECT_EQ(std::find(sheet, names.end(), "LoadSound"), names.end());
    }
}

// Colour depth 1 picks the 8-bit sheet with key 248. The sprites are expected in this exact order,
// slot 7 before slot 6, with the layout numbers compared argument for argument.
TEST(GameStartup, SheetAndSpritesAreDefinedAsTheLayoutSays) {
    GameRig rig;
    SettingsRecord s;
    s.colourDepth = 1;
    rig.WriteSettings(s);
    WriteSmallLevel(rig);
    rig.EscapeAfterFlips(1);
    rig.game->Form_Load("ZQ07");
    rig.game->Form_Activate();
    EXPECT_EQ(rig.device.CallsNamed("LoadSheet"),
              (std::vector<DeviceCall>{{"LoadSheet", {10, 248}, "Alles8X.ZQB"}}));
    std::vector<std::vector<int64_t>> defined;
    for (const DeviceCall& call : rig.device.CallsNamed("DefineSprite"))
        defined.push_back(call.args);
    const std::vector<std::vector<int64_t>> expected = {
        {0, 1, 1, 0, 0, 64, 64, 134, 10, 1, 1},    {1, 1, 1, 0, 960, 64, 64, 108, 10, 1, 1},
        {2, 1, 1, 0, 1664, 64, 64, 150, 10, 1, 1}, {3, 1, 1, 0, 2688, 64, 64, 108, 10, 1, 1},
        {4, 1, 1, 0, 3392, 64, 64, 108, 10, 1, 1}, {5, 1, 1, 256, 2624, 32, 32, 1, 1, 0, 1},
        {7, 1, 1, 288, 2624, 32, 32, 1, 1, 0, 1},  {6, 1, 1, 320, 2624, 32, 32, 1, 1, 0, 1},
        {8, 1, 1, 260, 2656, 352, 32, 1, 1, 0, 1}, {9, 1, 1, 352, 2624, 32, 32, 1, 1, 0, 1},
        {10, 1, 1, 512, 1600, 64, 64, 2, 2, 0, 1}, {11, 1, 1, 384, 2624, 12, 16, 10, 10, 0, 1},
        {12, 1, 1, 512, 3328, 32, 32, 8, 4, 0, 1}, {13, 1, 1, 512, 4032, 32, 32, 8, 4, 0, 1},
    };
    EXPECT_EQ(defined, expected);
}

TEST(GameStartup, GraphicsFailureShowsTheMessageAndRunsNothing) {
    GameRig rig;
    WriteSmallLevel(rig);
    // Any non-zero result counts as failure here; the device's reason text is appended to the
    // fixed message after a CR LF.
    rig.device.initGraphicsResult = 1;
    rig.device.failureReason = "No available video device";
    rig.game->Form_Load("ZQ07");
    rig.game->Form_Activate();
    ASSERT_EQ(rig.window.messages.size(), 1u);
    EXPECT_EQ(rig.window.messages[0],
              (WindowMessage{"CHYBA: Nelze inicializovat grafiku.\r\nNo available video device", "CHYBA",
                             MessageIcon::Critical}));
    EXPECT_TRUE(rig.window.closed);
    EXPECT_EQ(rig.game->ExitCode(), 1);
    // Graphics never came up, so no EndGraphics follows the failed InitGraphics.
    EXPECT_EQ(rig.device.CallNames(), (std::vector<std::string>{"hWnd", "InitGraphics"}));
}

TEST(GameStartup, SoundFailureGivesTheScreenBackShowsTheMessageAndRunsNothing) {
    GameRig rig;
    SettingsRecord s;
    s.soundOn = kTrue;
    rig.WriteSettings(s);
    WriteSmallLevel(rig);
    // Sound fails after graphics already started, so the expected calls end with EndGraphics
    // giving the screen back.
    rig.device.initSoundResult = -1;
    rig.game->Form_Load("ZQ07");
    rig.game->Form_Activate();
    ASSERT_EQ(rig.window.messages.size(), 1u);
    // Without a reason from the system the message stands alone.
    EXPECT_EQ(rig.window.messages[0],
              (WindowMessage{"CHYBA: Nelze inicializovat zvuk.", "CHYBA", MessageIcon::Critical}));
    EXPECT_TRUE(rig.window.closed);
    EXPECT_EQ(rig.game->ExitCode(), 1);
    EXPECT_EQ(rig.device.CallNames(),
              (std::vector<std::string>{"hWnd", "InitGraphics", "InitSound", "EndGraphics"}));
}

TEST(GameStartup, AMissingSheetIsToldNamingTheFileAndNothingIsPlayed) {
    GameRig rig;
    SettingsRecord s;
    s.colourDepth = 1;
    rig.WriteSettings(s);
    WriteSmallLevel(rig);
    // With colour depth 1 the message must name Alles8X.ZQB, the sheet actually asked for. No
    // frame is flipped and graphics are still released last.
    rig.device.sheetLoads = false;
    rig.game->Form_Load("ZQ07");
    rig.game->Form_Activate();
    ASSERT_EQ(rig.window.messages.size(), 1u);
    EXPECT_EQ(rig.window.messages[0].text,
              "CHYBA: Obrázky hry ze souboru Alles8X.ZQB nelze načíst. Soubor chybí nebo je poškozený.");
    EXPECT_EQ(rig.window.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(rig.window.closed);
    EXPECT_EQ(rig.game->ExitCode(), 1);
    EXPECT_EQ(rig.device.flips(), 0);
    EXPECT_EQ(rig.device.CallNames().back(), "EndGraphics");
}

TEST(GameStartup, EscapeEndsTheLoopReleasesTheMediaAndClosesAtOnce) {
    GameRig rig;
    SettingsRecord s;
    s.soundOn = kTrue;
    s.music = 1;
    rig.WriteSettings(s);
    WriteSmallLevel(rig);
    rig.EscapeAfterFlips(3);
    // Whatever the clock reads when the loop starts is stored as startTime, hence 5000 below.
    rig.clock.now = 5000;
    rig.game->Form_Load("ZQ07");
    const std::string settingsBefore = rig.dir.Read(kSettingsFileName);
    rig.game->Form_Activate();

    EXPECT_EQ(rig.device.flips(), 4); // ESC is read in the fourth frame, which is still drawn
    EXPECT_EQ(rig.game->endState, EndQuit);
    EXPECT_DOUBLE_EQ(rig.game->startTime, 5000);
    // Pointer hidden for the loop only; the tail releases music, graphics and sound in order.
    EXPECT_EQ(rig.window.log,
              (std::vector<std::string>{"PlaceLabel", "ShowCursor(0)", "ShowCursor(1)", "Close"}));
    auto names = rig.device.CallNames();
    // The reverse find lands on the last Flip; base() points just past it, so only the calls after
    // the final frame remain.
    names.erase(names.begin(), std::find(names.rbegin(), names.rend(), "Flip").base());
    EXPECT_EQ(names, (std::vector<std::string>{"StopSound", "EndGraphics", "EndSound"}));
    EXPECT_TRUE(rig.window.picture.empty());
    // Quitting must not rewrite the settings file; its bytes are compared with those read right
    // after Form_Load.
    EXPECT_EQ(rig.dir.Read(kSettingsFileName), settingsBefore);
    // Unlike the end screen in the test below, quitting waits no second before closing.
    EXPECT_EQ(rig.clock.oneSecondWaits, 0);
    EXPECT_EQ(rig.game->ExitCode(), 0); // quitting is a played game
}

TEST(GameStartup, EveryFrameFollowsTheDrawingOrder) {
    GameRig rig;
    auto rows = WalledRows(20, 16);
    rows[8][10] = CodeByte(TileHeroStart);
    // A guard one cell right of and below the hero, so the frame draws one enemy between the map
    // and the hero.
    rows[9][11] = CodeByte(TileGuard);
    rig.WriteLevel("Level07.ZQT", rows);
    rig.EscapeAfterFlips(2);
    rig.game->Form_Load("ZQ07");
    rig.game->Form_Activate();

    // The calls of the second frame: from the second ClearBuffer up to its Flip.
    const auto& calls = rig.device.calls();
    std::vector<size_t> clears;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].name == "ClearBuffer")
            clears.push_back(i);
    // Two flips before escape means three frames and so three clears; the second frame is checked
    // whole, since the first may differ.
    ASSERT_EQ(clears.size(), 3u);
    // The buffer is cleared with the default key colour, 54906.
    EXPECT_EQ(calls[clears[1]].args, (std::vector<int64_t>{54906}));
    std::vector<int64_t> drawnSprites;
    size_t i = clears[1] + 1;
    // Leaves i on the second frame's Flip, the start of the gap examined below.
    for (; calls[i].name != "Flip"; ++i)
        if (calls[i].name == "DrawSprite")
            drawnSprites.push_back(calls[i].args[0]);
    std::vector<int64_t> expected(99, 2);             // the map
    expected.push_back(3);                            // the guard
    expected.push_back(0);                            // the hero
    expected.insert(expected.end(), {8, 5, 7, 6, 9}); // the status display
    expected.insert(expected.end(), 4, 11);           // a figure beside each marker
    EXPECT_EQ(drawnSprites, expected);
    // Between two frames only the look for a pause: the P key and the window's focus.
    std::vector<std::string> between;
    for (size_t k = i + 1; k < clears[2]; ++k)
        between.push_back(calls[k].name + (calls[k].args.empty() ? "" : std::to_string(calls[k].args[0])));
    EXPECT_EQ(between, (std::vector<std::string>{"KeyDown80", "WindowActive"}));
}

// A key press before EndOfGame must not close the window. EndOfGame shows the picture for a catch,
// waits one second and only then arms the screen, after which Enter (13) closes it.
TEST(GameStartup, KeysCloseTheEndScreenOnlyOnceItIsArmed) {
    GameRig rig;
    WriteSmallLevel(rig);
    rig.game->Form_Load("ZQ07");
    rig.game->Form_KeyPress(' ');
    EXPECT_FALSE(rig.window.closed);
    rig.game->endState = EndCaught;
    rig.game->EndOfGame();
    EXPECT_EQ(rig.window.picture, "catched.bmp");
    EXPECT_EQ(rig.clock.oneSecondWaits, 1);
    EXPECT_TRUE(rig.game->endScreenReady);
    EXPECT_FALSE(rig.window.closed);
    rig.game->Form_KeyPress(13);
    EXPECT_TRUE(rig.window.closed);
}

} // namespace
} // namespace kelmot::testing

namespace kelmot::testing {
namespace {

// The slow tasks run on every slowDiv-th frame, after the map of that frame is drawn: a
// flushing toilet started after frame 1 shows its next tile one frame after each step.
TEST(GameStartup, SlowTasksRunOnEverySlowDivFrame) {
    // Game speeds 1, 0 and 3 give slow divisors 4, 1 and 8. With 4, the tile steps after the maps
    // of frames 4, 8 and 12, showing 135 in frame 5, 136 in 9 and 137 in 13. With 1 it steps after
    // every map from frame 2, so 135 appears in frame 3.
    struct Case {
        int16_t gameSpeed;
        std::vector<int> toiletFrames; // tile drawn on the toilet cell in frames 1..13
    };
    const Case cases[] = {
        {1, {134, 134, 134, 134, 135, 135, 135, 135, 136, 136, 136, 136, 137}},
        {0, {134, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145}},
        {3, {134, 134, 134, 134, 134, 134, 134, 134, 135, 135, 135, 135, 135}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameSpeed);
        GameRig rig;
        SettingsRecord s;
        s.gameSpeed = c.gameSpeed;
        rig.WriteSettings(s);
        auto rows = WalledRows(20, 16);
        rows[8][10] = CodeByte(TileHeroStart);
        rows[7][11] = CodeByte(TileToilet);
        rig.WriteLevel("Level07.ZQT", rows);
        Game& game = *rig.game;
        std::vector<int> seen;
        rig.device.onFlip = [&](int64_t flips) {
            for (const SpriteDraw& d : rig.device.lastFrameDraws())
                if (d.sprite == SpriteTiles && d.x == 256 + 64 && d.y == 192 - 64)
                    seen.push_back(d.frame);
            // Starts the flush between frames 1 and 2, so frame 1 and the map of frame 2 both
            // still show the plain toilet tile 134.
            if (flips == 1) {
                game.flushActive = true;
                game.flushX = 11;
                game.flushY = 7;
                game.flushFrame = TileToilet;
            }
        };
        // Twelve flips before escape give thirteen drawn frames, matching the thirteen entries per
        // case.
        rig.EscapeAfterFlips(12);
        game.Form_Load("ZQ07");
        game.Form_Activate();
        EXPECT_EQ(seen, c.toiletFrames);
    }
}

} // namespace
} // namespace kelmot::testing

namespace kelmot::testing {
namespace {

// Two directories: data holds the shipped settings and sample level, player holds the player's own
// settings and maybe a level. The player's settings (game speed 3) must win, and the shipped file
// must stay untouched.
TEST(GameStartup, SettingsAndTheUserLevelAreThePlayersWhenTheyHaveOne) {
    TempDir data;
    TempDir player;
    SettingsRecord shipped;
    shipped.gameSpeed = 0;
    SettingsRecord own;
    own.gameSpeed = 3;
    const auto bytesOf = [](const SettingsRecord& r) {
        const auto bytes = EncodeSettings(r);
        return std::string(bytes.begin(), bytes.end());
    };
    data.Write(kSettingsFileName, bytesOf(shipped));
    player.Write(kSettingsFileName, bytesOf(own));
    auto sample = WalledRows(20, 16);
    sample[8][10] = CodeByte(TileHeroStart);
    data.Write("level99.ZQT", LevelBytes(sample));
    auto mine = WalledRows(24, 18);
    mine[9][12] = CodeByte(TileHeroStart);

    struct Case {
        const char* name;
        bool playerHasLevel;
        int width;
    };
    for (const Case& c : {Case{"the player's own level", true, 24}, Case{"the shipped sample", false, 20}}) {
        SCOPED_TRACE(c.name);
        // The player's file name differs in case from both Level99.ZQT and the shipped
        // level99.ZQT, yet it must still be found; the map width, 24 against 20, tells which level
        // was loaded.
        if (c.playerHasLevel)
            player.Write("LEVEL99.zqt", LevelBytes(mine));
        else
            std::filesystem::remove(player / "LEVEL99.zqt");
        RecordingSpriteDevice device;
        FakeGameWindow window;
        FakeClock clock;
        // Built directly, not through GameRig, so the data and player paths can be given
        // separately.
        Game game(device, window, clock, data.path(), player.path());
        game.Form_Load("ZQ99");
        EXPECT_EQ(game.settings.gameSpeed, 3);
        ASSERT_TRUE(game.LoadLevel());
        EXPECT_EQ(game.level.width, c.width);
        EXPECT_TRUE(window.messages.empty());
    }
    EXPECT_EQ(data.Read(kSettingsFileName), bytesOf(shipped));
}

} // namespace
} // namespace kelmot::testing
