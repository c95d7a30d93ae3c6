// The enemies through the real game: decisions on the chase field, walking on and turning
// aside, held cells, the capture and the drawing.
#include "common/tiles.h"
#include "play_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace kelmot::testing {
namespace {

// A game set up as at the start of play (level, chase base, hero, chase field) without media
// and without the main loop, so that a test runs the enemies tick by tick.
class EnemyRig : public GameRig {
public:
    Game& g() { return *game; }

    // `map` is a picture in the legend of play_support.h.
    void Start(const std::vector<std::string>& map, int16_t enemyIq = 0, int16_t enemySpeed = 0) {
        SettingsRecord s;
        s.enemyIq = enemyIq;
        s.enemySpeed = enemySpeed;
        s.soundOn = kTrue;
        WriteSettings(s);
        WriteLevel("Level01.ZQT", PictureRows(map));
        game->Form_Load("ZQ01");
        game->dirDX = {1, 0, -1, 0};
        game->dirDY = {0, 1, 0, -1};
        game->hero.animMode = ModeWalking;
        ASSERT_TRUE(game->LoadLevel());
        game->BuildChaseBase();
        game->PlaceHero(game->hero.tileX, game->hero.tileY, DirUp);
        game->BuildChaseField();
    }

    // Puts the hero on a cell and rebuilds the field, as his arrival there would.
    void MoveHero(int16_t x, int16_t y) {
        game->PlaceHero(x, y, DirUp);
        game->BuildChaseField();
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            game->UpdateEnemies();
    }

    // Runs the enemies until enemy e stands on a cell again (at most 64 ticks).
    void UntilLanded(size_t e) {
        for (int i = 0; i < 64; ++i) {
            game->UpdateEnemies();
            const Actor& a = game->enemies[e];
            if (a.pixelX == 64 * a.tileX && a.pixelY == 64 * a.tileY)
                return;
        }
        ADD_FAILURE() << "enemy " << e << " never landed";
    }

    int Sounds(int slot) const {
        const auto calls = device.CallsNamed("PlaySound");
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [slot](const DeviceCall& c) { return c.args.at(0) == slot; }));
    }

    std::pair<int, int> Tile(size_t e) { return {game->enemies[e].tileX, game->enemies[e].tileY}; }

    // Enemy e, standing on its cell, sets off one cell in a direction as a decision would.
    void SetOff(size_t e, int32_t dir) {
        Actor& a = game->enemies[e];
        a.prevTileX = a.tileX;
        a.prevTileY = a.tileY;
        a.dir = dir;
        a.facing = dir;
        a.tileX = static_cast<int16_t>(a.tileX + (dir == DirRight) - (dir == DirLeft));
        a.tileY = static_cast<int16_t>(a.tileY + (dir == DirDown) - (dir == DirUp));
        game->MarkEnemyCell(e);
    }
};

// ---- Following the field -------------------------------------------------------------------

TEST(EnemyChase, FollowsAtTwelveStepsAndNotAtThirteenWithDepthTen) {
    // A corridor: the hero at its left end, one enemy 12 or 13 steps to the right.
    for (const int distance : {12, 13}) {
        SCOPED_TRACE(distance);
        EnemyRig rig;
        std::string corridor = "#@" + std::string(static_cast<size_t>(distance - 1), '.') + "3..#";
        const std::string wall(corridor.size(), '#');
        rig.Start({wall, corridor, wall}, /*enemyIq=*/2);
        ASSERT_EQ(rig.g().chaseDepth, 10);
        const int start = 1 + distance;
        EXPECT_EQ(rig.g().chase.Value(start, 1), distance == 12 ? 12 : ChaseField::kFree);

        rig.Ticks(1);
        const Actor& enemy = rig.g().enemies[1];
        if (distance == 12) {
            // Sets off left at once, turning from down to left, and holds the cell it enters.
            EXPECT_EQ(rig.Tile(1), std::pair(start - 1, 1));
            EXPECT_EQ(enemy.dir, DirLeft);
            EXPECT_EQ(enemy.facing, DirLeft);
            EXPECT_EQ(enemy.animMode, ModeTurning);
            EXPECT_EQ(enemy.frame, 98);
            EXPECT_EQ(enemy.firstFrame, 0);
            EXPECT_EQ(enemy.lastFrame, 23);
            EXPECT_EQ(rig.g().level.cells.At(start - 1, 1), TileEnemyHeld);
            EXPECT_EQ(rig.g().level.cells.At(start, 1), TileFloor);
            // Walks the whole corridor (4 pixels a tick) and decides to step into the hero
            // on landing next to him.
            int ticks = 0;
            while (rig.Tile(1) != std::pair(1, 1) && ticks < 400) {
                rig.Ticks(1);
                ++ticks;
            }
            EXPECT_EQ(ticks, 11 * 16);
            EXPECT_EQ(rig.Sounds(3), 1);
            EXPECT_EQ(rig.g().hero.animMode, ModeCaught);
        } else {
            // Beyond the flood's reach a never-moved enemy stays idle and unmarked.
            rig.Ticks(200);
            EXPECT_EQ(rig.Tile(1), std::pair(start, 1));
            EXPECT_EQ(enemy.dir, DirNone);
            EXPECT_EQ(enemy.pixelX, 64 * start);
            EXPECT_EQ(rig.g().level.cells.At(start, 1), TileFloor);
        }
    }
}

TEST(EnemyChase, HeroOnAPuddleIsNotChasedAndEnemiesWalkStraight) {
    EnemyRig rig;
    rig.Start(
        {"############", "#..........#", "#.@......3.#", "#..........#", "#.~........#", "############"});
    rig.Ticks(1); // the guard sets off left towards the hero
    ASSERT_EQ(rig.Tile(1), std::pair(8, 2));
    rig.MoveHero(2, 4); // onto the puddle
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 6; ++y)
            if (rig.g().level.cells.At(x, y) == TileFloor || rig.g().level.cells.At(x, y) == TileEnemyHeld) {
                EXPECT_EQ(rig.g().chase.Value(x, y), ChaseField::kFree) << x << "," << y;
            }

    // Straight on along row 2 to the wall, then aside: a left walker tries up first.
    std::set<std::pair<int, int>> visited;
    for (int i = 0; i < 8 * 16 + 8; ++i) {
        rig.Ticks(1);
        visited.insert(rig.Tile(1));
    }
    for (const auto& [x, y] : visited)
        EXPECT_TRUE(y == 2 || (x == 1 && y < 2)) << x << "," << y;
    EXPECT_TRUE(visited.count({1, 2}));
    EXPECT_TRUE(visited.count({1, 1}));
    EXPECT_EQ(rig.Sounds(3), 0);
}

// ---- Held cells ----------------------------------------------------------------------------

TEST(EnemyCells, NeverMovedStartCellsStayUnmarkedAndMayBeEntered) {
    // Index order: the guard (3, 1) decides first, then the boss (4, 1) behind it walks into
    // the start cell the guard is leaving.
    EnemyRig rig;
    rig.Start({"#######", "#@.31.#", "#######"});
    EXPECT_EQ(rig.g().level.cells.At(3, 1), TileFloor);
    EXPECT_EQ(rig.g().level.cells.At(4, 1), TileFloor);
    rig.Ticks(1);
    EXPECT_EQ(rig.Tile(1), std::pair(2, 1));
    EXPECT_EQ(rig.Tile(2), std::pair(3, 1));
    EXPECT_EQ(rig.g().level.cells.At(2, 1), TileEnemyHeld);
    EXPECT_EQ(rig.g().level.cells.At(3, 1), TileEnemyHeld);
    EXPECT_EQ(rig.g().level.cells.At(4, 1), TileFloor);
}

TEST(EnemyCells, LeavingAStartCellKeepsItHeldForTheEnemyEnteringIt) {
    // The boss (index 1) at (4, 1) walks into the guard's start cell (3, 1) before the guard
    // (index 2) leaves it: the guard must not free the cell the boss is entering.
    EnemyRig rig;
    rig.Start({"#######", "#@.13.#", "#######"});
    // Swap the two so that the one behind comes first in index order.
    std::swap(rig.g().enemies[1], rig.g().enemies[2]);
    rig.Ticks(1);
    ASSERT_EQ(rig.Tile(1), std::pair(3, 1));
    ASSERT_EQ(rig.Tile(2), std::pair(2, 1));
    EXPECT_EQ(rig.g().level.cells.At(3, 1), TileEnemyHeld);
    EXPECT_EQ(rig.g().level.cells.At(2, 1), TileEnemyHeld);
}

// Many enemies in one room, chasing and then wandering: after every tick the enemies that have
// moved stand on distinct cells, each held (255), and every held cell belongs to an enemy.
TEST(EnemyCells, MovedEnemiesNeverShareACellAndHeldCellsMatchTheEnemies) {
    EnemyRig rig;
    rig.Start({"##############", "#3....#....1.#", "#.##.....##..#", "#....4...~...#", "#.#.#..@..#..#",
               "#3.....#....4#", "#..##.....##.#", "#1.....3.....#", "##############"},
              /*enemyIq=*/0, /*enemySpeed=*/0);
    Game& g = rig.g();
    const size_t n = g.enemies.size();
    ASSERT_EQ(n, 8u);
    std::vector<std::pair<int, int>> start(n);
    for (size_t e = 1; e < n; ++e)
        start[e] = rig.Tile(e);
    std::vector<bool> moved(n, false);

    auto check = [&](int tick) {
        std::set<std::pair<int, int>> movedCells;
        std::set<std::pair<int, int>> allCells;
        for (size_t e = 1; e < n; ++e) {
            moved[e] = moved[e] || rig.Tile(e) != start[e];
            allCells.insert(rig.Tile(e));
            if (!moved[e])
                continue;
            EXPECT_TRUE(movedCells.insert(rig.Tile(e)).second) << "tick " << tick << " enemy " << e;
            EXPECT_EQ(g.level.cells.At(rig.Tile(e).first, rig.Tile(e).second), TileEnemyHeld)
                << "tick " << tick << " enemy " << e;
        }
        for (int x = 0; x < g.level.width; ++x)
            for (int y = 0; y < g.level.height; ++y)
                if (g.level.cells.At(x, y) == TileEnemyHeld) {
                    EXPECT_TRUE(allCells.count({x, y}))
                        << "tick " << tick << " stale 255 at " << x << "," << y;
                }
    };
    for (int tick = 0; tick < 600; ++tick) {
        rig.Ticks(1);
        check(tick);
        if (::testing::Test::HasFailure())
            return;
    }
    rig.MoveHero(9, 3); // onto the puddle: everyone wanders from here
    for (int tick = 600; tick < 1500; ++tick) {
        rig.Ticks(1);
        check(tick);
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_EQ(std::count(moved.begin(), moved.end(), true), 7);
}

TEST(EnemyCells, EnemiesNeverEnterCellsThatAreNotFloor) {
    // A walker heading left along a corridor meets the cell at (1, 1), turns back at it and
    // at the far wall, again and again.
    for (const char c : {'~', '*', 'v', '$', 'T', 'L', 'X', 'W', 'c', 'x', '#'}) {
        SCOPED_TRACE(c);
        EnemyRig rig;
        rig.Start({"#########", std::string("#") + c + "...3..#", "#########", "#~@.....#", "#########"});
        rig.MoveHero(1, 3); // on a puddle: no chase
        Game& g = rig.g();
        Actor& enemy = g.enemies[1];
        rig.SetOff(1, DirLeft);
        const int code = g.level.cells.At(1, 1);
        int leftmost = 99;
        for (int i = 0; i < 400; ++i) {
            rig.Ticks(1);
            leftmost = std::min<int>(leftmost, enemy.tileX);
            ASSERT_NE(rig.Tile(1), std::pair(1, 1));
        }
        EXPECT_EQ(leftmost, 2);
        EXPECT_EQ(g.level.cells.At(1, 1), code);
        EXPECT_EQ(enemy.tileY, 1);
    }
}

TEST(EnemyCells, TheMapEdgeBlocksLikeAWall) {
    // No wall ring: a walker at the right edge turns aside instead of leaving the map.
    EnemyRig rig;
    rig.Start({"~~~~~~", "~@..3.", "~~~~~~"});
    Game& g = rig.g();
    rig.MoveHero(0, 0); // on a puddle
    Actor& enemy = g.enemies[1];
    rig.SetOff(1, DirRight);
    int rightmost = 0;
    for (int i = 0; i < 600; ++i) {
        rig.Ticks(1);
        ASSERT_TRUE(g.level.InMap(enemy.tileX, enemy.tileY)) << enemy.tileX << "," << enemy.tileY;
        rightmost = std::max<int>(rightmost, enemy.tileX);
    }
    EXPECT_EQ(rightmost, 5);
    EXPECT_EQ(enemy.tileY, 1);
}

TEST(EnemyCells, SurroundedEnemyStaysAndRetriesEveryTick) {
    EnemyRig rig;
    rig.Start({"#######", "#@.#$##", "####3$#", "####$##", "#######"});
    Game& g = rig.g();
    // A wandering enemy that has walked into its pocket and stopped: its cell is held.
    Actor& enemy = g.enemies[1];
    g.level.cells(4, 2) = TileEnemyHeld;
    rig.Ticks(50);
    EXPECT_EQ(rig.Tile(1), std::pair(4, 2));
    EXPECT_EQ(enemy.dir, DirNone);
    EXPECT_EQ(enemy.pixelX, 4 * 64);
    EXPECT_EQ(g.level.cells.At(4, 2), TileEnemyHeld);

    // The money below is taken: the next tick it leaves by the only way out.
    g.level.cells(4, 3) = TileFloor;
    rig.Ticks(1);
    EXPECT_EQ(rig.Tile(1), std::pair(4, 3));
    EXPECT_EQ(enemy.dir, DirDown);
    EXPECT_EQ(g.level.cells.At(4, 2), TileFloor);
    EXPECT_EQ(g.level.cells.At(4, 3), TileEnemyHeld);
}

// ---- Turning aside ---------------------------------------------------------------------------

TEST(EnemyTurnAside, TriesTheNeighboursInTheOrderOfEachDirection) {
    struct Row {
        int32_t dir;
        std::vector<int32_t> order;
    };
    const Row rows[] = {
        {DirLeft, {DirUp, DirDown, DirRight}},          {DirRight, {DirUp, DirDown, DirLeft}},
        {DirUp, {DirRight, DirLeft, DirDown}},          {DirDown, {DirRight, DirLeft, DirUp}},
        {DirNone, {DirDown, DirRight, DirLeft, DirUp}},
    };
    auto neighbour = [](int32_t dir) {
        switch (dir) {
        case DirLeft:
            return std::pair(2, 3);
        case DirRight:
            return std::pair(4, 3);
        case DirUp:
            return std::pair(3, 2);
        default:
            return std::pair(3, 4);
        }
    };
    for (const Row& row : rows) {
        // Block the first `blocked` choices; the next one is taken, or none.
        for (size_t blocked = 0; blocked <= row.order.size(); ++blocked) {
            SCOPED_TRACE(::testing::Message() << "dir " << row.dir << " blocked " << blocked);
            EnemyRig rig;
            rig.Start({"#######", "#@....#", "#.....#", "#..3..#", "#.....#", "#.....#", "#######"});
            Game& g = rig.g();
            for (size_t i = 0; i < blocked; ++i) {
                const auto [x, y] = neighbour(row.order[i]);
                g.level.cells(x, y) = TileChair;
            }
            // The way straight on (not tried) is free unless it is one of the order.
            Actor& enemy = g.enemies[1];
            enemy.dir = row.dir;
            enemy.facing = DirDown;
            g.EnemyTurnAside(1);
            if (blocked < row.order.size()) {
                const int32_t want = row.order[blocked];
                EXPECT_EQ(enemy.dir, want);
                EXPECT_EQ(rig.Tile(1), neighbour(want));
                EXPECT_EQ(enemy.firstFrame, WalkFirstFrame(want));
                EXPECT_EQ(enemy.facing, want);
                EXPECT_EQ(enemy.animMode, want == DirDown ? ModeWalking : ModeTurning);
            } else {
                EXPECT_EQ(enemy.dir, DirNone);
                EXPECT_EQ(rig.Tile(1), std::pair(3, 3));
                EXPECT_EQ(enemy.facing, DirDown);
            }
        }
    }
}

// ---- The capture ---------------------------------------------------------------------------

TEST(EnemyCapture, StepsIntoTheHeroOnceAndDoesNotRestartWhileHeIsCaught) {
    // The hero in a dead end; the guard next to him (field 1), the boss behind it.
    EnemyRig rig;
    rig.Start({"######", "#@31.#", "######"});
    Game& g = rig.g();
    EXPECT_EQ(g.chase.Value(2, 1), 1);
    g.hero.frame = 50;
    rig.Ticks(1);
    EXPECT_EQ(rig.Tile(1), std::pair(1, 1));
    EXPECT_EQ(rig.Sounds(3), 1);
    EXPECT_EQ(g.hero.animMode, ModeCaught);
    EXPECT_EQ(g.hero.frame, 134);
    EXPECT_EQ(g.hero.firstFrame, 134);
    EXPECT_EQ(g.hero.lastFrame, 139);

    // The guard lands in the hero's cell and stays there, boxed in by the boss behind it; it
    // decides on every tick but the capture under way is not started again.
    g.hero.frame = 137;
    rig.Ticks(100);
    EXPECT_EQ(rig.Tile(1), std::pair(1, 1));
    EXPECT_EQ(rig.Tile(2), std::pair(2, 1));
    EXPECT_EQ(rig.Sounds(3), 1);
    EXPECT_EQ(g.hero.frame, 137);

    // Blinking after a respawn protects nothing: the next decision catches him again.
    g.hero.animMode = ModeBlinking;
    rig.Ticks(1);
    EXPECT_EQ(rig.Sounds(3), 2);
    EXPECT_EQ(g.hero.animMode, ModeCaught);
}

TEST(EnemyCapture, HeroWalkingIntoAnIdleEnemyIsCaughtAtItsNextDecision) {
    // The boss is 15 steps away, beyond the reach of depth 10, and has never moved: its cell
    // is floor, the hero may enter it.
    EnemyRig rig;
    rig.Start({"##################", "#@..............1#", "##################"}, /*enemyIq=*/2);
    Game& g = rig.g();
    rig.Ticks(5);
    ASSERT_EQ(rig.Tile(1), std::pair(16, 1));
    EXPECT_EQ(g.level.cells.At(16, 1), TileFloor);
    EXPECT_EQ(rig.Sounds(3), 0);
    rig.MoveHero(16, 1);
    rig.Ticks(1);
    EXPECT_EQ(rig.Tile(1), std::pair(16, 1));
    EXPECT_EQ(g.hero.animMode, ModeCaught);
    EXPECT_EQ(rig.Sounds(3), 1);
}

TEST(EnemyCapture, SilentWithSoundEffectsOff) {
    EnemyRig rig;
    rig.Start({"######", "#@3..#", "######"});
    rig.g().settings.soundOn = kFalse;
    rig.Ticks(1);
    EXPECT_EQ(rig.g().hero.animMode, ModeCaught);
    EXPECT_EQ(rig.Sounds(3), 0);
}

// The whole loop: the guard catches the standing hero; the sound plays once and, with no
// life left, the game is lost.
TEST(EnemyCapture, InTheMainLoop) {
    std::vector<std::string> picture(16, "#..................#");
    picture.front() = picture.back() = std::string(20, '#');
    picture[8] = "#........@..3......#";
    PlayRig rig(picture);
    bool sawCaught = false;
    rig.afterFrame = [&](int64_t) { sawCaught = sawCaught || rig.g().hero.animMode == ModeCaught; };
    rig.escapeFrame = 400;
    rig.Run();
    EXPECT_TRUE(sawCaught);
    EXPECT_EQ(rig.Sounds(), std::vector<int64_t>{3});
    EXPECT_EQ(rig.g().endState, EndCaught);
}

// ---- Speeds and drawing ----------------------------------------------------------------------

TEST(EnemyKinds, EachKindMovesAtItsSpeed) {
    struct Case {
        int16_t enemySpeed;
        int boss, guard, secret;
    };
    for (const Case c : {Case{0, 2, 4, 4}, Case{1, 1, 2, 1}, Case{2, 1, 1, 1}}) {
        SCOPED_TRACE(c.enemySpeed);
        EnemyRig rig;
        rig.Start({"#######", "#@...1#", "#....3#", "#....4#", "#######"}, 0, c.enemySpeed);
        const Game& g = rig.g();
        rig.Ticks(2); // decide, then one tick of walking
        const int want[] = {0, c.boss, c.guard, c.secret};
        for (size_t e = 1; e <= 3; ++e) {
            EXPECT_EQ(g.enemies[e].speed, want[e]) << e;
            EXPECT_EQ(g.enemies[e].dir, DirLeft) << e;
            EXPECT_EQ(5 * 64 - g.enemies[e].pixelX, want[e]) << e;
        }
    }
}

TEST(EnemyDrawing, DrawnWhileAnyPartIsOnTheScreen) {
    struct Case {
        int sx, sy;
        bool drawn;
    };
    const Case cases[] = {
        {-63, 100, true}, {-64, 100, false}, {639, 100, true}, {640, 100, false},
        {100, -63, true}, {100, -64, false}, {100, 479, true}, {100, 480, false},
    };
    EnemyRig rig;
    rig.Start({"######", "#@..4#", "######"});
    Game& g = rig.g();
    Actor& enemy = g.enemies[1];
    enemy.frame = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy);
        enemy.pixelX = static_cast<int16_t>(c.sx - g.hero.pixelX);
        enemy.pixelY = static_cast<int16_t>(c.sy - g.hero.pixelY);
        rig.device.ClearBuffer(0);
        g.DrawEnemies();
        const auto& draws = rig.device.pendingDraws();
        if (c.drawn)
            EXPECT_EQ(draws, (std::vector<SpriteDraw>{{4, 77, c.sx, c.sy}}));
        else
            EXPECT_TRUE(draws.empty());
    }
}

} // namespace
} // namespace kelmot::testing
