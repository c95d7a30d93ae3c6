#include "common/media_files.h"
#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "game/animation.h"
#include "game/game.h"

#include <cmath>

namespace kelmot {

namespace {

struct Step {
    int dx;
    int dy;
};

// The step of a direction in screen axes: 1 left, 2 right, 3 up, 4 down, anything else none.
Step StepOf(int32_t dir) {
    switch (dir) {
    case DirLeft:
        return {-1, 0};
    case DirRight:
        return {+1, 0};
    case DirUp:
        return {0, -1};
    case DirDown:
        return {0, +1};
    default:
        return {0, 0};
    }
}

// The direction of a unit step in screen axes.
int32_t DirOf(int dx, int dy) {
    if (dx < 0)
        return DirLeft;
    if (dx > 0)
        return DirRight;
    if (dy < 0)
        return DirUp;
    return DirDown;
}

// Where a wandering enemy turns when its way is blocked, by its dir (index 0 unused):
// the neighbours tried in order, 0 ending a shorter list.
constexpr int32_t kTurnAsideOrder[6][4] = {
    {0, 0, 0, 0},
    {DirUp, DirDown, DirRight, 0},       // left
    {DirUp, DirDown, DirLeft, 0},        // right
    {DirRight, DirLeft, DirDown, 0},     // up
    {DirRight, DirLeft, DirUp, 0},       // down
    {DirDown, DirRight, DirLeft, DirUp}, // none
};

} // namespace

void Game::BuildChaseBase() {
    chase.Reset(level.width, level.height);
    for (int x = 0; x < level.width; ++x)
        for (int y = 0; y < level.height; ++y)
            chase.SetBase(x, y, level.cells.At(x, y) == TileFloor);
}

void Game::BuildChaseField() {
    chase.Build(hero.tileX, hero.tileY, level.cells.At(hero.tileX, hero.tileY) == TileFloor, chaseDepth);
}

// The enemies' share of a tick: each moves by its speed and, standing on a cell, decides its
// next step; stepping into the hero's cell catches him.
void Game::UpdateEnemies() {
    // The generator serves the relocations of the hero. Milliseconds, so that two
    // relocations within one second do not land on the same cell.
    random.seed(static_cast<std::mt19937::result_type>(std::llround(clock.SecondsSinceMidnight() * 1000.0)));

    for (size_t e = 1; e < enemies.size(); ++e) {
        Actor& enemy = enemies[e];
        const Step step = StepOf(enemy.dir);
        enemy.pixelX = static_cast<int16_t>(enemy.pixelX + enemy.speed * step.dx);
        enemy.pixelY = static_cast<int16_t>(enemy.pixelY + enemy.speed * step.dy);
        if (enemy.pixelX % kCellSize != 0 || enemy.pixelY % kCellSize != 0)
            continue;

        enemy.prevTileX = enemy.tileX;
        enemy.prevTileY = enemy.tileY;
        ChooseEnemyStep(e);
        if (enemy.tileX != enemy.prevTileX || enemy.tileY != enemy.prevTileY)
            MarkEnemyCell(e);

        if (enemy.tileX == hero.tileX && enemy.tileY == hero.tileY && hero.animMode != ModeCaught) {
            PlayEffect(SoundCaught);
            hero.firstFrame = kCaughtFirst;
            hero.lastFrame = kCaughtLast;
            hero.frame = static_cast<int16_t>(kCaughtFirst);
            hero.animMode = ModeCaught;
        }
    }
}

// Follows the chase field one step down towards the hero; outside the field walks on.
void Game::ChooseEnemyStep(size_t e) {
    Actor& enemy = enemies[e];
    const int32_t target = chase.Value(enemy.tileX, enemy.tileY) - 1;
    const int32_t old = enemy.dir;
    enemy.dir = DirNone;
    for (size_t k = 0; k < 4; ++k) {
        const int nx = enemy.tileX + dirDX[k];
        const int ny = enemy.tileY + dirDY[k];
        if (!level.InMap(nx, ny) || chase.Value(nx, ny) != target)
            continue;
        const int32_t dir = DirOf(dirDX[k], dirDY[k]);
        enemy.dir = dir;
        SetWalkRange(enemy, dir);
        if (level.cells.At(nx, ny) == TileFloor) {
            enemy.tileX = static_cast<int16_t>(nx);
            enemy.tileY = static_cast<int16_t>(ny);
        } else {
            enemy.dir = DirNone; // the best step is held: wait and decide again next tick
        }
        if (enemy.dir != DirNone && enemy.dir != enemy.facing) {
            StartTurn(enemy);
            enemy.facing = enemy.dir;
        }
        return;
    }
    enemy.dir = old;
    EnemyGoOn(e);
}

// Walks straight on; a blocked way (the map's edge included) makes the enemy turn aside.
void Game::EnemyGoOn(size_t e) {
    Actor& enemy = enemies[e];
    const Step step = StepOf(enemy.dir);
    const int nx = enemy.tileX + step.dx;
    const int ny = enemy.tileY + step.dy;
    if (!level.InMap(nx, ny) || level.cells.At(nx, ny) != TileFloor) {
        EnemyTurnAside(e);
        return;
    }
    enemy.tileX = static_cast<int16_t>(nx);
    enemy.tileY = static_cast<int16_t>(ny);
}

void Game::EnemyTurnAside(size_t e) {
    Actor& enemy = enemies[e];
    const size_t row = enemy.dir >= DirLeft && enemy.dir <= DirDown ? static_cast<size_t>(enemy.dir)
                                                                    : static_cast<size_t>(DirNone);
    enemy.dir = DirNone;
    for (const int32_t dir : kTurnAsideOrder[row]) {
        if (dir == 0)
            break;
        const Step step = StepOf(dir);
        const int nx = enemy.tileX + step.dx;
        const int ny = enemy.tileY + step.dy;
        if (!level.InMap(nx, ny) || level.cells.At(nx, ny) != TileFloor)
            continue;
        enemy.dir = dir;
        SetWalkRange(enemy, dir);
        enemy.tileX = static_cast<int16_t>(nx);
        enemy.tileY = static_cast<int16_t>(ny);
        break;
    }
    if (enemy.dir != DirNone && enemy.dir != enemy.facing) {
        StartTurn(enemy);
        enemy.facing = enemy.dir;
    }
}

// An enemy that has never moved does not hold its start cell, so another enemy may already
// be entering it when it leaves: the cell is freed only when no other enemy is headed there.
// The count of enemies per cell makes that a look at one cell, whatever the number of enemies.
void Game::MarkEnemyCell(size_t e) {
    const Actor& enemy = enemies[e];
    if (enemyCount.Contains(enemy.prevTileX, enemy.prevTileY) &&
        enemyCount(enemy.prevTileX, enemy.prevTileY) > 0)
        enemyCount(enemy.prevTileX, enemy.prevTileY) -= 1;
    if (enemyCount.Contains(enemy.tileX, enemy.tileY))
        enemyCount(enemy.tileX, enemy.tileY) += 1;
    if (level.cells.At(enemy.prevTileX, enemy.prevTileY) == TileEnemyHeld &&
        enemyCount.At(enemy.prevTileX, enemy.prevTileY) == 0)
        level.cells(enemy.prevTileX, enemy.prevTileY) = TileFloor;
    level.cells(enemy.tileX, enemy.tileY) = TileEnemyHeld;
}

void Game::DrawEnemies() {
    for (size_t e = 1; e < enemies.size(); ++e) {
        const Actor& enemy = enemies[e];
        const int sx = enemy.pixelX + hero.pixelX;
        const int sy = enemy.pixelY + hero.pixelY;
        if (sx < -63 || sy < -63 || sx > 639 || sy > 479)
            continue;
        device.SetSpriteFrame(enemy.kind, enemy.frame);
        device.PositionSprite(enemy.kind, sx, sy);
        device.DrawSprite(enemy.kind);
    }
}

} // namespace kelmot
