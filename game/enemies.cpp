#include "common/tiles.h"
#include "game/game.h"

namespace kelmot {

void Game::BuildChaseBase() {
    chase.Reset(level.width, level.height);
    for (int x = 0; x < level.width; ++x)
        for (int y = 0; y < level.height; ++y)
            chase.SetBase(x, y, level.cells.At(x, y) == TileFloor);
}

void Game::BuildChaseField() {
    chase.Build(hero.tileX, hero.tileY, level.cells.At(hero.tileX, hero.tileY) == TileFloor, chaseDepth);
}

// The enemies' share of a tick. So far the random numbers are reseeded from the clock; the
// enemies do not move yet.
void Game::UpdateEnemies() {
    random.seed(static_cast<std::mt19937::result_type>(clock.SecondsSinceMidnight()));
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
