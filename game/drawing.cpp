#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "game/game.h"

namespace kelmot {

void Game::DrawMap(int16_t viewX, int16_t viewY) {
    // C++ division truncates toward zero and % keeps the sign of its left operand.
    const int firstCol = -viewX / kCellSize;
    const int firstRow = -viewY / kCellSize;
    const int offX = kCellSize - (-viewX % kCellSize);
    const int offY = kCellSize - (-viewY % kCellSize);
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 8; ++j) {
            // Cells outside the map (a level without its floor frame) show floor.
            const int32_t code = level.cells.At(firstCol + i, firstRow + j);
            device.SetSpriteFrame(SpriteTiles,
                                  static_cast<int16_t>(code == TileEnemyHeld ? TileFloor : code));
            device.PositionSprite(SpriteTiles, offX + kCellSize * i - kCellSize,
                                  offY + kCellSize * j - kCellSize);
            device.DrawSprite(SpriteTiles);
        }
    }
}

void Game::DrawStatus() {
    device.PositionSprite(SpriteStatusStrip, 0, 16);
    device.DrawSprite(SpriteStatusStrip);
    device.PositionSprite(SpriteMoneyMarker, level.moneyBar, 0);
    device.DrawSprite(SpriteMoneyMarker);
    device.PositionSprite(SpriteLifeMarker, settings.lifeCharge, 16);
    device.DrawSprite(SpriteLifeMarker);
    device.PositionSprite(SpriteTeleportMarker, settings.teleportCharge, 32);
    device.DrawSprite(SpriteTeleportMarker);
    device.PositionSprite(SpriteBottleMarker, 320 - level.bottleBar, 48);
    device.DrawSprite(SpriteBottleMarker);
}

} // namespace kelmot
