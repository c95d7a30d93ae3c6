// The ten sprites cut out of the sprite sheet (640 × 4096 or more).
#pragma once

#include <array>
#include <cstdint>

namespace kelmot {

enum SpriteNumber : int32_t {
    SpriteHero = 0,
    SpriteBoss = 1,
    SpriteTiles = 2,
    SpriteGuard = 3,
    SpriteSecret = 4,
    SpriteMoneyMarker = 5,
    SpriteTeleportMarker = 6,
    SpriteLifeMarker = 7,
    SpriteStatusStrip = 8,
    SpriteBottleMarker = 9,
};

struct SpriteLayout {
    int32_t sprite;
    int32_t srcX;
    int32_t srcY;
    int32_t frameW;
    int32_t frameH;
    int32_t frameCount;
    int32_t perRow;
    int32_t flag; // 1 for the many-frame sprites 0 to 4
};

// In the order the sprites are defined at start-up.
inline constexpr std::array<SpriteLayout, 10> kSpriteLayouts{{
    {SpriteHero, 0, 0, 64, 64, 134, 10, 1},
    {SpriteBoss, 0, 960, 64, 64, 108, 10, 1},
    {SpriteTiles, 0, 1664, 64, 64, 150, 10, 1},
    {SpriteGuard, 0, 2688, 64, 64, 108, 10, 1},
    {SpriteSecret, 0, 3392, 64, 64, 108, 10, 1},
    {SpriteMoneyMarker, 256, 2624, 32, 32, 1, 1, 0},
    {SpriteLifeMarker, 288, 2624, 32, 32, 1, 1, 0},
    {SpriteTeleportMarker, 320, 2624, 32, 32, 1, 1, 0},
    {SpriteStatusStrip, 260, 2656, 352, 32, 1, 1, 0},
    {SpriteBottleMarker, 352, 2624, 32, 32, 1, 1, 0},
}};

// Screen size and cell size in pixels.
inline constexpr int32_t kScreenWidth = 640;
inline constexpr int32_t kScreenHeight = 480;
inline constexpr int32_t kCellSize = 64;

} // namespace kelmot
