#include "game/animation.h"
#include "game/game.h"
#include "game/sprite_table.h"

namespace kelmot {

void Game::PlaceHero(int16_t x, int16_t y, int32_t facingDir) {
    hero.tileX = x;
    hero.tileY = y;
    hero.pixelX = static_cast<int16_t>(256 - 64 * x);
    hero.pixelY = static_cast<int16_t>(192 - 64 * y);
    hero.facing = facingDir;
    hero.dir = DirNone;
    SetWalkRange(hero, facingDir);
    hero.frame = static_cast<int16_t>(hero.firstFrame);
    hero.speed = heroStep;
}

// The hero's share of a tick. So far it reads the keys on a cell and draws the map at his
// view offset; walking, pushing, pick-ups and look-around are still to come.
void Game::UpdateHero() {
    if (hero.pixelX % kCellSize == 0 && hero.pixelY % kCellSize == 0)
        ReadKeys();
    hero.pixelX = static_cast<int16_t>(hero.pixelX + hero.speed * moveDX);
    hero.pixelY = static_cast<int16_t>(hero.pixelY + hero.speed * moveDY);
    DrawMap(hero.pixelX, hero.pixelY);
}

// So far only ESC (quit) is read; the arrows, SHIFT, ENTER and SPACE are still to come.
void Game::ReadKeys() {
    hero.dir = DirNone;
    moveDX = 0;
    moveDY = 0;
    if (device.KeyDown(VkEscape)) {
        endState = EndQuit;
        gameOver = true;
    }
}

void Game::DrawHero() {
    device.SetSpriteFrame(SpriteHero, hero.frame);
    device.PositionSprite(SpriteHero, heroScreenX, heroScreenY);
    device.DrawSprite(SpriteHero);
}

} // namespace kelmot
