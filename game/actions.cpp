#include "common/media_files.h"
#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "game/animation.h"
#include "game/game.h"

namespace kelmot {

namespace {

constexpr int32_t kBlinkEnd = 100; // the blink counter runs from the walk range's end to here

// The flushing toilet shows these tile frames, one per animation step.
constexpr int32_t kFlushLast = TileFlushLast;

// The game's generator as a source of numbers in [0, 1): the top 24 bits of each draw.
class EngineSource final : public RandomSource {
public:
    explicit EngineSource(std::mt19937& engine) : engine_(engine) {}
    float Next() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937& engine_;
};

// Frames 48..71 and their first frame: the hero standing, facing up.
void BackToWalkingUp(Actor& hero) {
    SetWalkRange(hero, DirUp);
    hero.frame = static_cast<int16_t>(hero.firstFrame);
    hero.animMode = ModeWalking;
}

} // namespace

// The three slow tasks of the animation step, run in this order every slowDiv ticks.
void Game::AnimateFlush() {
    if (!flushActive)
        return;
    flushFrame += 1;
    if (flushFrame > kFlushLast) {
        flushFrame = TileToilet;
        flushActive = false;
        MarkToiletFlushed(flushX, flushY);
    }
    if (level.cells.Contains(flushX, flushY))
        level.cells(flushX, flushY) = flushFrame;
}

void Game::AnimateHero() {
    switch (hero.animMode) {
    case ModeTurning:
    case ModeWalking:
        AnimateWalkOrTurn(hero);
        break;
    case ModePlacingBottle:
        hero.frame = static_cast<int16_t>(hero.frame + 1);
        if (hero.frame > hero.lastFrame) {
            if (level.cells.At(hero.tileX, hero.tileY) == TileBottle) {
                level.cells(hero.tileX, hero.tileY) = TileBottlePlaced;
                level.bottleBar = static_cast<int16_t>(level.bottleBar - level.bottleStep);
                PlayEffect(level.bottleBar == 0 ? SoundYes : SoundBottle);
                if (level.bottleBar == 0)
                    ShowNotice(kNoticeAllBottles);
            }
            BackToWalkingUp(hero);
        }
        break;
    case ModeCaught:
        hero.frame = static_cast<int16_t>(hero.frame + 1);
        if (hero.frame > hero.lastFrame) {
            hero.lastFrame = 0;
            hero.firstFrame = 48;
            hero.frame = 48;
            hero.animMode = ModeBlinking;
            hero.facing = DirUp;
            hero.dir = DirNone;
            if (settings.lifeCharge <= 0) {
                endState = EndCaught;
                gameOver = true;
            } else {
                settings.lifeCharge = static_cast<int16_t>(settings.lifeCharge - 16);
                TeleportHero();
                ShowNotice(kNoticeLifeLost);
            }
        }
        break;
    case ModeTeleporting: {
        const int32_t before = hero.frame;
        hero.frame = static_cast<int16_t>(hero.frame + hero.animStep);
        if (before == hero.lastFrame) {
            if (hero.lastFrame == kTeleportFirst) {
                BackToWalkingUp(hero);
                hero.dir = DirNone;
            } else {
                // Half way: the hero reappears at the new place and the animation runs back.
                TeleportHero();
                hero.lastFrame = kTeleportFirst;
                hero.firstFrame = kTeleportLast;
                hero.animStep = -1;
                hero.frame = kTeleportLast;
            }
        }
        break;
    }
    case ModeBlinking:
        hero.lastFrame += 1; // the blink counter
        if (hero.lastFrame > kBlinkEnd) {
            BackToWalkingUp(hero);
            hero.facing = DirUp;
            hero.dir = DirNone;
        } else if (hero.lastFrame % 2 == 0) {
            hero.frame = static_cast<int16_t>(hero.frame == 48 ? kBlinkFrame : 48);
        }
        break;
    default:
        break;
    }
}

// Enemies only turn and walk.
void Game::AnimateEnemies() {
    for (size_t e = 1; e < enemies.size(); ++e)
        AnimateWalkOrTurn(enemies[e]);
}

void Game::PlayEffect(int32_t slot) {
    if (settings.soundOn != 0)
        device.PlaySound(slot);
}

CellPos Game::TileAhead(const Actor& actor) const {
    switch (actor.facing) {
    case DirLeft:
        return {actor.tileX - 1, actor.tileY};
    case DirRight:
        return {actor.tileX + 1, actor.tileY};
    case DirUp:
        return {actor.tileX, actor.tileY - 1};
    case DirDown:
        return {actor.tileX, actor.tileY + 1};
    default:
        return {actor.tileX, actor.tileY};
    }
}

void Game::TryPlaceBottle() {
    if (level.cells.At(hero.tileX, hero.tileY) == TileBottle && hero.facing == DirUp && hero.dir == DirNone &&
        hero.animMode != ModePlacingBottle) {
        hero.animMode = ModePlacingBottle;
        hero.firstFrame = kBottleFirst;
        hero.lastFrame = kBottleLast;
        hero.frame = kBottleFirst;
    }
}

void Game::TryFlush() {
    if (flushActive)
        return;
    const CellPos c = TileAhead(hero);
    if (level.InMap(c.x, c.y) && level.cells.At(c.x, c.y) == TileToilet) {
        flushX = static_cast<int16_t>(c.x);
        flushY = static_cast<int16_t>(c.y);
        flushActive = true;
        flushFrame = TileToilet;
        PlayEffect(SoundFlush);
    }
}

void Game::MarkToiletFlushed(int16_t x, int16_t y) {
    bool every = true;
    for (ToiletEntry& toilet : toilets) {
        if (toilet.x == x && toilet.y == y)
            toilet.flushed = true;
        every = every && toilet.flushed;
    }
    if (every && !allFlushed) {
        PlayEffect(SoundYes);
        allFlushed = true;
    }
}

void Game::StartTeleport() {
    if (settings.teleportCharge < 1) {
        PlayEffect(SoundRefuse);
        return;
    }
    settings.teleportCharge = static_cast<int16_t>(settings.teleportCharge - 16);
    hero.firstFrame = kTeleportFirst;
    hero.lastFrame = kTeleportLast;
    hero.frame = kTeleportFirst;
    hero.animStep = +1;
    hero.animMode = ModeTeleporting;
    PlayEffect(SoundTeleport);
    ShowNotice(kNoticeTeleport);
}

void Game::TeleportHero() {
    // A piece on its way lands before the hero leaves it behind (and before its new cell
    // could be taken for a free one).
    if (pushActive) {
        FinishPush(hero.tileX, hero.tileY, pushToX, pushToY, pushTile);
        pushActive = false;
    }
    EngineSource source(random);
    const auto cell = RandomFreeCell([this](int x, int y) { return level.cells.At(x, y); }, level.width,
                                     level.height, source);
    if (!cell) {
        // No free cell anywhere: the hero stays where he is, standing as a new place would
        // leave him.
        hero.facing = DirUp;
        hero.dir = DirNone;
        SetWalkRange(hero, DirUp);
        hero.frame = static_cast<int16_t>(hero.firstFrame);
        return;
    }
    const int16_t oldRestX = static_cast<int16_t>(256 - kCellSize * hero.tileX);
    const int16_t oldRestY = static_cast<int16_t>(192 - kCellSize * hero.tileY);
    const int16_t oldViewX = hero.pixelX;
    const int16_t oldViewY = hero.pixelY;
    PlaceHero(static_cast<int16_t>(cell->x), static_cast<int16_t>(cell->y), DirUp);
    if (lookActive) {
        // Look-around goes on from the new place: the looking view and the view it returns
        // to move with him.
        const int shiftX = hero.pixelX - oldRestX;
        const int shiftY = hero.pixelY - oldRestY;
        hero.pixelX = static_cast<int16_t>(oldViewX + shiftX);
        hero.pixelY = static_cast<int16_t>(oldViewY + shiftY);
        lookSavedX = static_cast<int16_t>(lookSavedX + shiftX);
        lookSavedY = static_cast<int16_t>(lookSavedY + shiftY);
    }
}

} // namespace kelmot
