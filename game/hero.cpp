#include "common/media_files.h"
#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "game/animation.h"
#include "game/game.h"

#include <algorithm>
#include <cstdint>

namespace kelmot {

namespace {

// One more teleport or life (16 units), held at the largest 16-bit value: a reserve that is
// already full never wraps round to a negative one.
int16_t AddCharge(int16_t charge) {
    return static_cast<int16_t>(std::min<int32_t>(charge + 16, INT16_MAX));
}

} // namespace

namespace {

// Frames the look-around view takes to reach three cells further.
constexpr int kLookFrames = 3;

} // namespace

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

void Game::FinishPush(int16_t fromX, int16_t fromY, int16_t toX, int16_t toY, int32_t tile) {
    if (level.cells.Contains(fromX, fromY))
        level.cells(fromX, fromY) = TileFloor;
    if (level.cells.Contains(toX, toY))
        level.cells(toX, toY) = tile;
    chase.SetBase(fromX, fromY, true);
    chase.SetBase(toX, toY, false);
}

// The hero's share of a tick: on a cell he reads the keys, turns, and starts the next step
// (walking, pushing or blocked); every tick he slides by his speed and the map is drawn at
// his view offset.
void Game::UpdateHero() {
    if (hero.pixelX % kCellSize == 0 && hero.pixelY % kCellSize == 0) {
        ReadKeys();
        if (hero.dir != hero.facing && hero.dir >= DirLeft && hero.dir <= DirDown) {
            SetWalkRange(hero, hero.dir);
            StartTurn(hero);
            hero.facing = hero.dir;
        }

        // moveDX and moveDY point against the screen axes: the target lies at tile − move.
        const int tx = hero.tileX - moveDX;
        const int ty = hero.tileY - moveDY;
        const int bx = hero.tileX - 2 * moveDX;
        const int by = hero.tileY - 2 * moveDY;

        if (pushActive) {
            // The hero now stands on the cell the piece has left.
            FinishPush(hero.tileX, hero.tileY, pushToX, pushToY, pushTile);
            pushActive = false;
        }

        if (!level.InMap(tx, ty)) {
            moveDX = 0;
            moveDY = 0;
        } else if (const int32_t code = level.cells.At(tx, ty); code != TileFloor) {
            const HeroStep rule = HeroStepRule(code);
            // A piece on the outermost ring cannot be pushed off the map.
            if (rule == HeroStep::Push && level.InMap(bx, by) && level.cells.At(bx, by) == TileFloor) {
                PlayEffect(SoundPush);
                pushTile = code;
                pushToX = static_cast<int16_t>(bx);
                pushToY = static_cast<int16_t>(by);
                pushPixelX = static_cast<int16_t>(kCellSize * tx);
                pushPixelY = static_cast<int16_t>(kCellSize * ty);
                pushActive = true;
            } else if (rule != HeroStep::Walk) {
                moveDX = 0;
                moveDY = 0;
            }
        }

        if (moveDX != 0 || moveDY != 0) {
            hero.tileX = static_cast<int16_t>(hero.tileX - moveDX);
            hero.tileY = static_cast<int16_t>(hero.tileY - moveDY);
            const int16_t x = hero.tileX;
            const int16_t y = hero.tileY;
            // Items vanish as the step onto them begins.
            auto clearCell = [&] {
                level.cells(x, y) = TileFloor;
                chase.SetBase(x, y, true);
                PlayEffect(SoundPick);
            };
            switch (level.cells.At(x, y)) {
            case TileMoney:
                level.moneyBar = static_cast<int16_t>(level.moneyBar + level.moneyStep);
                clearCell();
                break;
            case TileTeleport:
                settings.teleportCharge = AddCharge(settings.teleportCharge);
                clearCell();
                break;
            case TileLife:
                settings.lifeCharge = AddCharge(settings.lifeCharge);
                clearCell();
                break;
            case TileExit:
                if (level.bottleBar != 0) {
                    // Told once for each step onto the exit, not while standing on it.
                    PlayEffect(SoundRefuse);
                    ShowNotice(kNoticeExitClosed);
                } else {
                    gameOver = true;
                    endState = EndCompleted;
                    clearCell();
                }
                break;
            default:
                break;
            }
            BuildChaseField();
        }
    }

    hero.pixelX = static_cast<int16_t>(hero.pixelX + hero.speed * moveDX);
    hero.pixelY = static_cast<int16_t>(hero.pixelY + hero.speed * moveDY);

    if (pushActive) {
        pushPixelX = static_cast<int16_t>(pushPixelX - hero.speed * moveDX);
        pushPixelY = static_cast<int16_t>(pushPixelY - hero.speed * moveDY);
        // The hero's cell still holds the piece until it lands: the map shows floor there
        // while the piece is drawn on its way.
        int32_t& under = level.cells(hero.tileX, hero.tileY);
        under = TileFloor;
        DrawMap(hero.pixelX, hero.pixelY);
        under = pushTile;
        DrawPushedPiece();
    } else {
        DrawMap(hero.pixelX, hero.pixelY);
    }
}

void Game::ReadKeys() {
    hero.dir = DirNone;
    moveDX = 0;
    moveDY = 0;

    if (device.KeyDown(VkShift)) {
        if (!lookActive) {
            lookActive = true;
            lookSavedX = hero.pixelX;
            lookSavedY = hero.pixelY;
        }
        int16_t lx = 0;
        int16_t ly = 0;
        if (device.KeyDown(VkLeft))
            lx = 1;
        else if (device.KeyDown(VkRight))
            lx = -1;
        else if (device.KeyDown(VkUp))
            ly = 1;
        else if (device.KeyDown(VkDown))
            ly = -1;
        if (lx != lookDX || ly != lookDY) {
            hero.pixelX = lookSavedX;
            hero.pixelY = lookSavedY;
            for (int i = 0; i < kLookFrames; ++i) {
                hero.pixelX = static_cast<int16_t>(hero.pixelX + kCellSize * lx);
                hero.pixelY = static_cast<int16_t>(hero.pixelY + kCellSize * ly);
                device.ClearBuffer(keyColour);
                DrawMap(hero.pixelX, hero.pixelY);
                DrawEnemies();
                DrawStatus();
                device.Flip();
            }
            heroScreenX = static_cast<int16_t>(192 * lx + 256);
            heroScreenY = static_cast<int16_t>(192 * ly + 192);
        }
        lookDX = lx;
        lookDY = ly;
        return;
    }

    if (lookActive) {
        heroScreenX = 256;
        heroScreenY = 192;
        lookActive = false;
        hero.pixelX = lookSavedX;
        hero.pixelY = lookSavedY;
    }
    if (device.KeyDown(VkEscape)) {
        endState = EndQuit;
        gameOver = true;
    }
    // Later keys override earlier ones: down wins over up, up over right, right over left.
    if (device.KeyDown(VkLeft)) {
        hero.dir = DirLeft;
        moveDX = 1;
        moveDY = 0;
    }
    if (device.KeyDown(VkRight)) {
        hero.dir = DirRight;
        moveDX = -1;
        moveDY = 0;
    }
    if (device.KeyDown(VkUp)) {
        hero.dir = DirUp;
        moveDY = 1;
        moveDX = 0;
    }
    if (device.KeyDown(VkDown)) {
        hero.dir = DirDown;
        moveDY = -1;
        moveDX = 0;
    }
    if (device.KeyDown(VkReturn) && hero.animMode != ModeTeleporting)
        StartTeleport();
    if (device.KeyDown(VkSpace)) {
        TryPlaceBottle();
        TryFlush();
    }
}

void Game::DrawHero() {
    device.SetSpriteFrame(SpriteHero, hero.frame);
    device.PositionSprite(SpriteHero, heroScreenX, heroScreenY);
    device.DrawSprite(SpriteHero);
}

void Game::DrawPushedPiece() {
    device.SetSpriteFrame(SpriteTiles, static_cast<int16_t>(pushTile));
    device.PositionSprite(SpriteTiles, hero.pixelX + pushPixelX, hero.pixelY + pushPixelY);
    device.DrawSprite(SpriteTiles);
}

} // namespace kelmot
