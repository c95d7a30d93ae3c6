/*
 * Plays whole games through PlayRig to test the hero's actions: turning, placing bottles,
 * flushing, teleporting, capture and respawn. A rig takes map rows and optional settings. keys
 * gives the keys held on each frame, afterFrame samples the game after each frame, beforeFirstTick
 * may alter the game before play, and escapeFrame sets when the run ends. Results come from the
 * game state, the recorded sounds and the settings file.
 */
#include "play_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// Consecutive duplicates removed.
std::vector<int> Distinct(const std::vector<int>& values) {
    std::vector<int> out;
    // Only equal neighbours merge, so [1, 1, 2, 1] becomes [1, 2, 1]. A value that returns later
    // is kept again, as the frame sequences need.
    for (int v : values)
        if (out.empty() || out.back() != v)
            out.push_back(v);
    return out;
}

// Only flips 61 to 120, while right is held, are sampled, so the merged frames begin with the turn
// itself.
TEST(HeroAnimation, TurnFromLeftToRightShowsTheRingThenTheRightWalkQuarter) {
    // Slow settings: the turn's first frame is seen before the first animation step.
    // The walls left and right keep him on his cell.
    PlayRig rig({"#####", "##@##", "#####"}, MenuDefaultSettings());
    std::vector<int> frames;
    bool turning = false;
    rig.keys = [](int64_t f) {
        if (f < 60)
            return KeySet{VkLeft};
        return f < 120 ? KeySet{VkRight} : KeySet{};
    };
    rig.afterFrame = [&](int64_t flips) {
        if (flips > 60 && flips <= 120) {
            turning = true;
            frames.push_back(rig.g().hero.frame);
        }
    };
    rig.escapeFrame = 130;
    rig.Run();
    ASSERT_TRUE(turning);
    const std::vector<int> seen = Distinct(frames);
    ASSERT_GE(seen.size(), 8u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 8),
              (std::vector<int>{96, 97, 98, 99, 100, 101, 30, 31}));
}

// Bottle spots in a row under room pictures; the hero walks left along them, turns up at
// each (the room blocks), releases the arrows and presses SPACE.
void PlaceEveryBottle(int spots, std::vector<int16_t> expectedBars) {
    // For 4 spots the rows are "#AAAA##", "#****@#", "#....X#" and seven walls. The hero starts
    // right of the spots with a wall beside him.
    std::string roof = "#", spotsRow = "#", floor = "#", walls = "#";
    for (int i = 0; i < spots; ++i) {
        roof += 'A';
        spotsRow += '*';
        floor += '.';
        walls += '#';
    }
    roof += "##";
    spotsRow += "@#";
    floor += "X#";
    walls += "##";
    PlayRig rig({roof, spotsRow, floor, walls});
    std::vector<int16_t> bars;
    rig.afterFrame = [&](int64_t) {
        if (bars.empty() || bars.back() != rig.g().level.bottleBar)
            bars.push_back(rig.g().level.bottleBar);
    };
    // Keys are released while a bottle is being placed and once the bar is 0, which also ends the
    // walk.
    rig.keys = [&](int64_t) {
        Game& g = rig.g();
        if (g.hero.animMode == ModePlacingBottle || g.level.bottleBar == 0)
            return KeySet{};
        if (g.level.cells.At(g.hero.tileX, g.hero.tileY) == TileBottle)
            return g.hero.facing == DirUp ? KeySet{VkSpace} : KeySet{VkUp};
        return KeySet{VkLeft};
    };
    rig.escapeFrame = 1000;
    rig.Run();
    EXPECT_EQ(bars, expectedBars);
    EXPECT_EQ(rig.CountCells(TileBottlePlaced), spots);
    // Every bottle but the last plays sound 7, and the last plays 8.
    std::vector<int64_t> expectedSounds(static_cast<size_t>(spots - 1), 7);
    expectedSounds.push_back(8);
    EXPECT_EQ(rig.Sounds(), expectedSounds);
}

// Each expected list starts at spots × step, 4 × 80 = 320 and 3 × 106 = 318, so the last bottle
// brings the bar to exactly 0.
TEST(HeroActions, BottlesReachExactlyZeroWithLahevThenYes) {
    PlaceEveryBottle(4, {320, 240, 160, 80, 0});
    PlaceEveryBottle(3, {318, 212, 106, 0});
}

// Space while facing left, and Space held with Up (turning rather than standing), must never start
// a placement. The spot stays a bottle though the hero ends facing up.
TEST(HeroActions, SpaceOnABottleSpotDoesNothingUnlessFacingUpAndStanding) {
    PlayRig rig({"#A#", "#*@", "###"});
    rig.keys = [](int64_t f) {
        if (f < 8)
            return KeySet{VkLeft}; // onto the spot, facing left
        if (f < 20)
            return KeySet{VkSpace};
        return f < 30 ? KeySet{VkUp, VkSpace} : KeySet{}; // turned up, but not standing
    };
    rig.afterFrame = [&](int64_t) { EXPECT_NE(rig.g().hero.animMode, ModePlacingBottle); };
    rig.escapeFrame = 40;
    rig.Run();
    EXPECT_EQ(rig.g().level.cells.At(1, 1), TileBottle);
    EXPECT_EQ(rig.g().hero.facing, DirUp);
}

// Each flush plays sound 0, and 8 follows once both toilets are flushed. The repeat on the right
// toilet plays 0 again. The left cell runs 134, then 135 to 153, then 134 again, and the right one
// ends as a toilet.
TEST(HeroActions, FlushingEveryToiletPlaysYesOnceAndTheCellRunsTheFlushFrames) {
    PlayRig rig({"#####", "#W@W#", "#####"});
    std::vector<int> leftToilet;
    rig.keys = [](int64_t f) {
        if (f < 2)
            return KeySet{VkLeft}; // turn towards the left toilet
        if (f == 2)
            return KeySet{VkSpace};
        if (f == 30 || f == 31)
            return KeySet{VkRight};
        if (f == 32)
            return KeySet{VkSpace};
        if (f == 60)
            return KeySet{VkSpace}; // the right one again
        return KeySet{};
    };
    rig.afterFrame = [&](int64_t flips) {
        if (flips <= 30)
            leftToilet.push_back(rig.g().level.cells.At(1, 1));
    };
    rig.escapeFrame = 90;
    rig.Run();
    EXPECT_TRUE(rig.g().allFlushed);
    EXPECT_EQ(rig.Sounds(), (std::vector<int64_t>{0, 0, 8, 0}));
    std::vector<int> expected = {134, 134};
    for (int f = 135; f <= 153; ++f)
        expected.push_back(f);
    expected.push_back(134);
    EXPECT_EQ(Distinct(leftToilet), Distinct(expected));
    EXPECT_EQ(rig.g().level.cells.At(3, 1), TileToilet);
}

// A 20 × 20 room: the random draws land inside it.
std::vector<std::string> BigRoom(const std::string& heroRow = "#........@.........#") {
    // Walls on the outer rows and columns. The default hero row puts him at (9, 10).
    std::vector<std::string> rows(20, "#..................#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[10] = heroRow;
    return rows;
}

// Without charge every held frame of ENTER plays sound 5 and the hero stays at x 9. Charge 16 pays
// for one teleport: sound 1 once, then 19 teleporting frames (9 out, 10 back), then 5 on every
// later frame. He lands on floor at the offset that puts his cell at 256, 192, showing frame 48.
TEST(HeroActions, EnterWithoutChargeSaysNoAtEveryTickAndWithOneChargeTeleportsOnce) {
    {
        PlayRig rig(BigRoom());
        rig.keys = [](int64_t f) { return f < 5 ? KeySet{VkReturn} : KeySet{}; };
        rig.escapeFrame = 6;
        rig.Run();
        EXPECT_EQ(rig.Sounds(), (std::vector<int64_t>(5, 5)));
        EXPECT_EQ(rig.g().hero.tileX, 9);
    }
    {
        SettingsRecord s = QuickSettings();
        s.teleportCharge = 16;
        PlayRig rig(BigRoom(), s);
        std::vector<int> modes;
        rig.keys = [](int64_t f) { return f < 40 ? KeySet{VkReturn} : KeySet{}; };
        rig.afterFrame = [&](int64_t) { modes.push_back(rig.g().hero.animMode); };
        rig.escapeFrame = 41;
        rig.Run();
        Game& g = rig.g();
        EXPECT_EQ(g.settings.teleportCharge, 0);
        // Frames 141..149 out, 149..140 back at the new place, then walking; held on,
        // ENTER then only refuses.
        EXPECT_EQ(Distinct(modes), (std::vector<int>{ModeTeleporting, ModeWalking}));
        EXPECT_EQ(std::count(modes.begin(), modes.end(), ModeTeleporting), 19);
        const std::vector<int64_t> sounds = rig.Sounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), 1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1), 1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 5), static_cast<long>(sounds.size() - 1));
        EXPECT_FALSE(g.hero.tileX == 9 && g.hero.tileY == 10);
        EXPECT_EQ(g.level.cells.At(g.hero.tileX, g.hero.tileY), TileFloor);
        EXPECT_EQ(g.hero.pixelX, 256 - 64 * g.hero.tileX);
        EXPECT_EQ(g.hero.pixelY, 192 - 64 * g.hero.tileY);
        EXPECT_EQ(g.hero.frame, 48);
    }
}

// With 0 lives the first capture ends the game after one blink phase. With 16 the hero respawns
// once with 0 left, so sound 3 plays twice. Both ways the settings file keeps the record the rig
// started with.
TEST(HeroActions, CaptureCostsALifeAndRespawnsOrEndsTheGameWithNothingWritten) {
    for (int16_t lives : {0, 16}) {
        SCOPED_TRACE(lives);
        SettingsRecord s = QuickSettings();
        s.lifeCharge = lives;
        // A guard right next to the hero steps in at once.
        PlayRig rig({"#####", "#.@3#", "#####"}, s);
        std::vector<int> modes;
        int16_t livesAfterRespawn = -1;
        rig.afterFrame = [&](int64_t) {
            const int mode = rig.g().hero.animMode;
            if (mode == ModeBlinking && (modes.empty() || modes.back() != ModeBlinking))
                livesAfterRespawn = rig.g().settings.lifeCharge;
            if (modes.empty() || modes.back() != mode)
                modes.push_back(mode);
        };
        rig.escapeFrame = 1000;
        rig.Run();
        Game& g = rig.g();
        EXPECT_EQ(g.endState, EndCaught);
        EXPECT_EQ(rig.window.picture, "catched.bmp");
        const std::vector<int64_t> sounds = rig.Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 3), lives == 0 ? 1 : 2);
        if (lives == 0) {
            EXPECT_EQ(modes, (std::vector<int>{ModeCaught, ModeBlinking}));
        } else {
            EXPECT_EQ(livesAfterRespawn, 0);
            EXPECT_EQ(modes.front(), ModeCaught);
            EXPECT_EQ(modes[1], ModeBlinking);
        }
        // Nothing is written after a capture: the file still holds the lives it started with.
        EXPECT_EQ(ReadSettingsFile(rig.dir / kSettingsFileName), s);
    }
}

// The capture is forced before play starts. The 30 blinking steps alternate 48 and 139, changing
// every second step, and then the hero walks with the life spent.
TEST(HeroActions, RespawnBlinksThirtyStepsBetween48And139) {
    SettingsRecord s = QuickSettings();
    s.lifeCharge = 16;
    PlayRig rig(BigRoom(), s);
    rig.beforeFirstTick = [](Game& g) {
        // Caught by an enemy that has left: the capture plays out alone.
        g.hero.firstFrame = 134;
        g.hero.lastFrame = 139;
        g.hero.frame = 134;
        g.hero.animMode = ModeCaught;
    };
    std::vector<int> frames;
    rig.afterFrame = [&](int64_t) {
        if (rig.g().hero.animMode == ModeBlinking)
            frames.push_back(rig.g().hero.frame);
    };
    rig.escapeFrame = 60;
    rig.Run();
    EXPECT_EQ(frames.size(), 30u);
    EXPECT_EQ(Distinct(frames).size(), 16u); // switches on every second step, from 48
    EXPECT_EQ(frames.front(), 48);
    EXPECT_EQ(frames[1], 139);
    EXPECT_EQ(rig.g().hero.animMode, ModeWalking);
    EXPECT_EQ(rig.g().settings.lifeCharge, 0);
}

// The chair is pushed left as the teleport starts. The test requires the push to be active at turn
// frame 149, exactly one chair afterwards, and chase.BaseFree false only on the chair's cell along
// row 10.
TEST(HeroActions, TeleportDuringAPushLandsThePieceFirst) {
    SettingsRecord s = QuickSettings();
    s.teleportCharge = 16;
    // A long corridor: the hero keeps pushing the chair left while the teleport runs.
    std::vector<std::string> rows = BigRoom("#......c.@.........#");
    PlayRig rig(rows, s);
    bool pushSeenAtTeleport = false;
    rig.keys = [&](int64_t f) {
        if (f < 8)
            return KeySet{VkLeft};
        if (rig.g().hero.animMode == ModeTeleporting || f == 8)
            return KeySet{VkLeft, VkReturn};
        return KeySet{};
    };
    rig.afterFrame = [&](int64_t) {
        Game& g = rig.g();
        if (g.hero.animMode == ModeTeleporting && g.hero.frame == 149)
            pushSeenAtTeleport = pushSeenAtTeleport || g.pushActive;
    };
    rig.escapeFrame = 80;
    rig.Run();
    EXPECT_TRUE(pushSeenAtTeleport);
    Game& g = rig.g();
    EXPECT_EQ(rig.CountCells(TileChair), 1);
    for (int x = 1; x < 19; ++x) {
        const bool chair = g.level.cells.At(x, 10) == TileChair;
        EXPECT_EQ(g.chase.BaseFree(x, 10), !chair) << x;
    }
}

// At animStep −1 of the teleport, with SHIFT and left held, the view is three cells (192 pixels)
// left of the new cell. When looking stops, the hero is back at the usual offset and heroScreenX
// is 256.
TEST(HeroActions, RelocationWhileLookingMovesTheSavedViewWithTheHero) {
    SettingsRecord s = QuickSettings();
    s.teleportCharge = 16;
    PlayRig rig(BigRoom(), s);
    bool lookedAfterTeleport = false;
    rig.keys = [&](int64_t f) {
        if (f == 0)
            return KeySet{VkReturn};
        if (rig.g().hero.animMode == ModeTeleporting)
            return KeySet{VkShift, VkLeft};
        return KeySet{};
    };
    rig.afterFrame = [&](int64_t) {
        Game& g = rig.g();
        if (g.lookActive && g.hero.animMode == ModeTeleporting && g.hero.animStep == -1) {
            // Looking from the new place: three cells left of it.
            lookedAfterTeleport = true;
            EXPECT_EQ(g.hero.pixelX, 256 - 64 * g.hero.tileX + 192);
        }
    };
    rig.escapeFrame = 60;
    rig.Run();
    EXPECT_TRUE(lookedAfterTeleport);
    Game& g = rig.g();
    EXPECT_FALSE(g.lookActive);
    EXPECT_EQ(g.hero.pixelX, 256 - 64 * g.hero.tileX);
    EXPECT_EQ(g.hero.pixelY, 192 - 64 * g.hero.tileY);
    EXPECT_EQ(g.heroScreenX, 256);
}

// Every cell is a puddle, the hero's one included, so no landing cell exists. The charge is still
// spent, and the hero keeps cell (1, 1) and walking mode until escape ends the game.
TEST(HeroActions, TeleportWithNoFreeCellLeavesTheHeroWhereHeIs) {
    SettingsRecord s = QuickSettings();
    s.teleportCharge = 16;
    PlayRig rig({"~~~~", "~@~~", "~~~~"}, s);
    rig.beforeFirstTick = [](Game& g) { g.level.cells(1, 1) = TilePuddle; };
    rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkReturn} : KeySet{}; };
    rig.escapeFrame = 30;
    rig.Run();
    Game& g = rig.g();
    EXPECT_EQ(g.endState, EndQuit);
    EXPECT_EQ(g.hero.tileX, 1);
    EXPECT_EQ(g.hero.tileY, 1);
    EXPECT_EQ(g.hero.pixelX, 256 - 64);
    EXPECT_EQ(g.hero.animMode, ModeWalking);
    EXPECT_EQ(g.settings.teleportCharge, 0);
}

} // namespace
} // namespace kelmot::testing
