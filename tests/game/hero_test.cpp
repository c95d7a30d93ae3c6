#include "play_support.h"

#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// The hero in the middle of a walled room.
const std::vector<std::string> kOpenRoom = {
    "#########", //
    "#.......#", //
    "#.......#", //
    "#...@...#", //
    "#.......#", //
    "#.......#", //
    "#########",
};

TEST(HeroKeys, LaterArrowsOverrideEarlierOnes) {
    struct Case {
        KeySet held;
        int dx; // cell step the hero takes
        int dy;
        int32_t dir;
    };
    const Case cases[] = {
        {{VkLeft}, -1, 0, DirLeft},
        {{VkLeft, VkRight}, 1, 0, DirRight},
        {{VkLeft, VkDown}, 0, 1, DirDown},
        {{VkRight, VkUp}, 0, -1, DirUp},
        {{VkUp, VkDown}, 0, 1, DirDown},
        {{VkLeft, VkRight, VkUp, VkDown}, 0, 1, DirDown},
        {{VkLeft, VkRight, VkUp}, 0, -1, DirUp},
    };
    for (const Case& c : cases) {
        PlayRig rig(kOpenRoom);
        rig.keys = [&](int64_t f) { return f == 0 ? c.held : KeySet{}; };
        rig.escapeFrame = 8; // one whole step at 8 pixels a tick
        rig.Run();
        EXPECT_EQ(rig.g().hero.tileX, 4 + c.dx);
        EXPECT_EQ(rig.g().hero.tileY, 3 + c.dy);
        EXPECT_EQ(rig.g().hero.pixelX, 256 - 64 * rig.g().hero.tileX);
        EXPECT_EQ(rig.g().hero.pixelY, 192 - 64 * rig.g().hero.tileY);
        EXPECT_EQ(rig.g().hero.facing, c.dir);
    }
}

TEST(HeroKeys, StepTakesSixtyFourOverTheHeroStepTicksAndShiftStopsAtTheNextCell) {
    for (int16_t speed : {0, 3}) {
        SettingsRecord s = QuickSettings();
        s.gameSpeed = speed;
        PlayRig rig(kOpenRoom, s);
        const int step = speed == 0 ? 8 : 2;
        const int ticksPerStep = 64 / step;
        std::vector<int16_t> pixels;
        rig.keys = [&](int64_t f) {
            if (f < 2)
                return KeySet{VkRight};
            return f < 2 * ticksPerStep ? KeySet{VkShift} : KeySet{};
        };
        rig.afterFrame = [&](int64_t) { pixels.push_back(rig.g().hero.pixelX); };
        rig.escapeFrame = 3 * ticksPerStep;
        rig.Run();
        // The step runs its full length although SHIFT came after its first ticks.
        ASSERT_GE(pixels.size(), static_cast<size_t>(ticksPerStep + 1));
        for (int k = 1; k <= ticksPerStep; ++k)
            EXPECT_EQ(pixels[static_cast<size_t>(k - 1)], -step * k) << k;
        EXPECT_EQ(pixels[static_cast<size_t>(ticksPerStep)], -64);
        EXPECT_EQ(rig.g().hero.tileX, 5);
        EXPECT_EQ(rig.g().hero.pixelX, -64);
    }
}

// Every pass of the loop is one slot of the 60 Hz pace, whether it draws a frame or not, so
// the four speeds walk a cell in 8, 16, 32 and 64 slots.
TEST(HeroKeys, ACellTakesEightToSixtyFourSlotsByGameSpeed) {
    const std::pair<int16_t, int64_t> cases[] = {{0, 8}, {1, 16}, {2, 32}, {3, 64}};
    for (const auto& [speed, slotsPerCell] : cases) {
        SCOPED_TRACE(speed);
        SettingsRecord s = QuickSettings();
        s.gameSpeed = speed;
        PlayRig rig(kOpenRoom, s);
        rig.keys = [](int64_t) { return KeySet{VkRight}; };
        std::vector<int64_t> cellChanges; // slots so far when the hero entered a new cell
        int16_t lastX = 4;
        rig.afterFrame = [&](int64_t flips) {
            if (rig.g().hero.tileX != lastX) {
                lastX = rig.g().hero.tileX;
                cellChanges.push_back(rig.device.paceSlots());
            }
            if (cellChanges.size() == 3)
                rig.escapeFrame = flips;
        };
        rig.Run();
        ASSERT_EQ(cellChanges.size(), 3u);
        EXPECT_EQ(cellChanges[1] - cellChanges[0], slotsPerCell);
        EXPECT_EQ(cellChanges[2] - cellChanges[1], slotsPerCell);
    }
}

TEST(HeroWalking, BlockedStepTurnsAndWalksOnTheSpot) {
    PlayRig rig({"#####", "##@.#", "#####"});
    std::set<int16_t> frames;
    rig.keys = [](int64_t f) { return f < 40 ? KeySet{VkLeft} : KeySet{}; };
    rig.afterFrame = [&](int64_t) {
        EXPECT_EQ(rig.g().hero.tileX, 2);
        EXPECT_EQ(rig.g().hero.pixelY, 192 - 64);
        frames.insert(rig.g().hero.frame);
    };
    rig.escapeFrame = 41;
    rig.Run();
    EXPECT_EQ(rig.g().hero.facing, DirLeft);
    // The whole left walking range goes by while the key is held.
    for (int f = 0; f <= 23; ++f)
        EXPECT_TRUE(frames.count(static_cast<int16_t>(f))) << f;
    EXPECT_TRUE(rig.Sounds().empty());
}

TEST(HeroWalking, PushMovesFurnitureOnlyOntoFloorInsideTheMap) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool pushed;
        bool enemyHeldBehind = false;
    };
    const Case cases[] = {
        {"floor behind", {"#.....#", "#..c@.#", "#######"}, true},
        {"crate behind", {"#.....#", "#.xc@.#", "#######"}, false},
        {"wall behind", {"#.....#", "#.#c@.#", "#######"}, false},
        {"puddle behind", {"#.....#", "#.~c@.#", "#######"}, false},
        {"money behind", {"#.....#", "#.$c@.#", "#######"}, false},
        {"bottle spot behind", {"#.....#", "#.*c@.#", "#######"}, false},
        {"enemy-held cell behind", {"#.....#", "#..c@.#", "#######"}, false, true},
        {"outermost ring", {"....", "c@..", "...."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayRig rig(c.picture);
        int chairX = -1;
        for (int x = 0; x < static_cast<int>(c.picture[1].size()); ++x)
            if (c.picture[1][static_cast<size_t>(x)] == 'c')
                chairX = x;
        const int heroX = chairX + 1;
        if (c.enemyHeldBehind)
            rig.beforeFirstTick = [&](Game& g) { g.level.cells(chairX - 1, 1) = TileEnemyHeld; };
        rig.keys = [](int64_t f) { return f < 8 ? KeySet{VkLeft} : KeySet{}; };
        rig.escapeFrame = 20;
        rig.Run();
        Game& g = rig.g();
        if (c.pushed) {
            EXPECT_EQ(g.hero.tileX, heroX - 1);
            EXPECT_EQ(g.level.cells.At(chairX - 1, 1), TileChair);
            EXPECT_EQ(g.level.cells.At(chairX, 1), TileFloor);
            // The piece is a wall for the chase field now, and the cell it left is free.
            EXPECT_FALSE(g.chase.BaseFree(chairX - 1, 1));
            EXPECT_TRUE(g.chase.BaseFree(chairX, 1));
            EXPECT_EQ(rig.Sounds(), (std::vector<int64_t>{4}));
        } else {
            EXPECT_EQ(g.hero.tileX, heroX);
            EXPECT_EQ(g.hero.pixelX, 256 - 64 * heroX);
            EXPECT_EQ(g.level.cells.At(chairX, 1), TileChair);
            EXPECT_EQ(rig.CountCells(TileChair), 1);
            EXPECT_TRUE(rig.Sounds().empty());
        }
    }
}

TEST(HeroWalking, PushedPieceSlidesWithTheHeroAndTheMapShowsFloorUnderIt) {
    PlayRig rig({"#.....#", "#..c@.#", "#######"});
    std::vector<SpriteDraw> pieceDraws;
    bool chairInMapDrawn = false;
    rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkLeft} : KeySet{}; };
    rig.afterFrame = [&](int64_t flips) {
        if (flips > 8)
            return;
        int tilesSeen = 0;
        for (const SpriteDraw& d : rig.device.lastFrameDraws()) {
            if (d.sprite != 2)
                continue;
            // The first 99 tile drawings are the map; the one after them is the piece.
            if (++tilesSeen <= 99) {
                chairInMapDrawn = chairInMapDrawn || d.frame == TileChair;
            } else {
                pieceDraws.push_back(d);
            }
        }
    };
    rig.escapeFrame = 12;
    rig.Run();
    EXPECT_FALSE(chairInMapDrawn);
    ASSERT_EQ(pieceDraws.size(), 8u);
    // The piece moves with the hero: on the screen it stays one cell left of him while the
    // map slides under both.
    for (size_t i = 0; i < pieceDraws.size(); ++i) {
        EXPECT_EQ(pieceDraws[i].frame, TileChair);
        EXPECT_EQ(pieceDraws[i].x, 192) << i;
        EXPECT_EQ(pieceDraws[i].y, 192);
    }
}

TEST(HeroWalking, ItemsVanishAsTheStepOntoThemBegins) {
    struct Case {
        char item;
        int16_t SettingsRecord::*charge; // nullptr for money
        int64_t sound;
    };
    const Case cases[] = {
        {'$', nullptr, 2}, {'T', &SettingsRecord::teleportCharge, 2}, {'L', &SettingsRecord::lifeCharge, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        std::string row = "#..@.#";
        row[2] = c.item;
        PlayRig rig({"######", row, "#$...#", "######"});
        std::vector<int32_t> cellAfterFrame;
        rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkLeft} : KeySet{}; };
        rig.afterFrame = [&](int64_t flips) {
            if (flips == 1) {
                Game& g = rig.g();
                EXPECT_EQ(g.level.cells.At(2, 1), TileFloor);
                EXPECT_TRUE(g.chase.BaseFree(2, 1));
                EXPECT_NE(g.hero.pixelX % 64, 0); // still on the way
                if (c.charge)
                    EXPECT_EQ(g.settings.*(c.charge), 16);
                else
                    EXPECT_EQ(g.level.moneyBar, g.level.moneyStep);
                EXPECT_EQ(rig.Sounds(), (std::vector<int64_t>{c.sound}));
            }
        };
        rig.escapeFrame = 1;
        rig.Run();
        EXPECT_EQ(rig.device.flips(), 9); // ESC is read when the step is over
    }
}

// A full reserve stays full: 32767 plus a life is 32767, never a negative reserve.
TEST(HeroWalking, AFullReserveDoesNotWrapRound) {
    for (int16_t SettingsRecord::*charge : {&SettingsRecord::lifeCharge, &SettingsRecord::teleportCharge}) {
        SettingsRecord s = QuickSettings();
        s.*charge = 32767 - 3;
        PlayRig rig({"######", charge == &SettingsRecord::lifeCharge ? "#.L@.#" : "#.T@.#", "######"}, s);
        rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkLeft} : KeySet{}; };
        rig.escapeFrame = 9;
        rig.Run();
        EXPECT_EQ(rig.g().settings.*charge, 32767);
    }
}

TEST(HeroWalking, ClosedExitSaysNoAtEachEntryAndTheOpenExitFinishes) {
    {
        PlayRig rig({"#AA#", "#*X@", "####"});
        rig.keys = [](int64_t f) {
            if (f < 8)
                return KeySet{VkLeft};
            if (f < 16)
                return KeySet{VkRight};
            if (f < 24)
                return KeySet{VkLeft};
            return KeySet{};
        };
        rig.escapeFrame = 30;
        rig.Run();
        EXPECT_EQ(rig.g().endState, EndQuit);
        EXPECT_EQ(rig.g().level.cells.At(2, 1), TileExit);
        EXPECT_EQ(rig.g().hero.tileX, 2); // standing on the exit
        EXPECT_EQ(rig.Sounds(), (std::vector<int64_t>{5, 5}));
    }
    {
        PlayRig rig({"####", "#.X@", "####"});
        rig.keys = [](int64_t) { return KeySet{VkLeft}; };
        rig.Run();
        EXPECT_EQ(rig.g().endState, EndCompleted);
        EXPECT_EQ(rig.device.flips(), 1); // the loop ends with the tick the step begins
        EXPECT_EQ(rig.g().level.cells.At(2, 1), TileFloor);
        EXPECT_EQ(rig.Sounds(), (std::vector<int64_t>{2}));
        EXPECT_EQ(rig.window.picture, "success.bmp");
    }
}

TEST(HeroLookAround, ShiftLeftShowsThreeCellsFurtherInThreeFramesAndReleaseReturns) {
    PlayRig rig(kOpenRoom);
    const int16_t restX = 256 - 64 * 4;
    const int16_t restY = 192 - 64 * 3;
    struct Frame {
        int16_t viewX;
        bool heroDrawn;
        SpriteDraw heroDraw;
    };
    std::vector<Frame> frames;
    rig.keys = [](int64_t f) {
        if (f == 0)
            return KeySet{VkShift, VkLeft};
        if (f < 8)
            return KeySet{VkShift, VkLeft, VkEscape}; // ESC is not read while SHIFT is down
        return KeySet{};
    };
    rig.afterFrame = [&](int64_t) {
        Frame fr{rig.g().hero.pixelX, false, {}};
        for (const SpriteDraw& d : rig.device.lastFrameDraws())
            if (d.sprite == 0) {
                fr.heroDrawn = true;
                fr.heroDraw = d;
            }
        frames.push_back(fr);
    };
    rig.escapeFrame = 12; // frames are counted in flips, the three look frames included
    rig.Run();
    ASSERT_GE(frames.size(), 9u);
    // Three extra frames without the hero, the map one cell further each time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[static_cast<size_t>(i)].viewX, restX + 64 * (i + 1));
        EXPECT_FALSE(frames[static_cast<size_t>(i)].heroDrawn);
    }
    // The frame of the tick: the hero's sprite over his cell at (448, 192).
    EXPECT_EQ(frames[3].viewX, restX + 192);
    EXPECT_TRUE(frames[3].heroDrawn);
    EXPECT_EQ(frames[3].heroDraw.x, 448);
    EXPECT_EQ(frames[3].heroDraw.y, 192);
    // Held on: no more scrolling, the hero stands; ESC is ignored.
    for (size_t i = 4; i < 8; ++i)
        EXPECT_EQ(frames[i].viewX, restX + 192);
    EXPECT_EQ(rig.device.flips(), 13);
    // Released: the view and the sprite return at once.
    EXPECT_EQ(frames[8].viewX, restX);
    EXPECT_EQ(frames[8].heroDraw.x, 256);
    EXPECT_EQ(rig.g().hero.pixelY, restY);
    EXPECT_EQ(rig.g().hero.tileX, 4);
}

TEST(HeroLookAround, SameArrowAgainDoesNotScrollButShiftAloneResetsIt) {
    PlayRig rig(kOpenRoom);
    // Frames are counted in flips: a look that scrolls adds three flips to its tick.
    rig.keys = [](int64_t f) {
        switch (f) {
        case 0:
            return KeySet{VkShift, VkUp}; // scrolls: flips 1..3, tick ends at 4
        case 5:
            return KeySet{VkShift, VkUp}; // same look direction remembered: no scrolling
        case 6:
            return KeySet{VkShift}; // three redraws at the hero's own view: 7..9
        case 10:
            return KeySet{VkShift, VkUp}; // scrolls again: 11..13
        default:
            return KeySet{};
        }
    };
    std::vector<int16_t> views;
    rig.afterFrame = [&](int64_t) { views.push_back(rig.g().hero.pixelY); };
    rig.escapeFrame = 15;
    rig.Run();
    const int16_t rest = 192 - 64 * 3;
    EXPECT_EQ(rig.device.flips(), 16);
    EXPECT_EQ(views,
              (std::vector<int16_t>{rest + 64, rest + 128, rest + 192, rest + 192, rest, rest, rest, rest,
                                    rest, rest, rest + 64, rest + 128, rest + 192, rest + 192, rest, rest}));
}

} // namespace
} // namespace kelmot::testing
