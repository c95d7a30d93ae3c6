// The sprite sheet the game draws from and the forge paints: where every sprite's frames lie,
// the key colour, and what the actors' frame numbers show.
#pragma once

#include "common/tiles.h"

#include <array>
#include <cstdint>

namespace kelmot {

// Screen and cell size in pixels.
inline constexpr int32_t kScreenWidth = 640;
inline constexpr int32_t kScreenHeight = 480;
inline constexpr int32_t kCellSize = 64;

// The sheet is at least this big.
inline constexpr int32_t kSheetWidth = 640;
inline constexpr int32_t kSheetHeight = 4096;

// Key colour of the 16-bit sheet: RGB(214, 207, 214) as an RGB565 value. Every pixel whose
// RGB565 value equals it is transparent.
inline constexpr int32_t kKeyColour16 = 54906;
inline constexpr uint8_t kKeyRed = 214, kKeyGreen = 207, kKeyBlue = 214;
// Key colour of the 256-colour sheet: its palette index.
inline constexpr int32_t kKeyColour8 = 248;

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
    SpriteOutside = 10,        // floor outside the building (frame by the cell's parity)
    SpriteFigures = 11,        // small figures 0..9 of the counts beside the status markers
    SpriteWallEdgeTop = 12,    // pavement along the outer face of a wall piece: its top quarters
    SpriteWallEdgeBottom = 13, // the same for its bottom quarters
};

struct SpriteLayout {
    int32_t sprite;
    int32_t srcX;
    int32_t srcY;
    int32_t frameW;
    int32_t frameH;
    int32_t frameCount; // frames defined at start-up
    int32_t perRow;
    int32_t flag;        // 1 for the many-frame sprites 0 to 4
    int32_t sheetFrames; // frames the sheet holds (some are drawn past the defined count)
};

// In the order the sprites are defined at start-up. Sprites 10 to 13 lie in room the others
// leave free: the last rows of the boss's, the guard's and the agent's frames, and right of the
// bottle marker.
inline constexpr std::array<SpriteLayout, 14> kSpriteLayouts{{
    {SpriteHero, 0, 0, 64, 64, 134, 10, 1, 150},
    {SpriteBoss, 0, 960, 64, 64, 108, 10, 1, 108},
    {SpriteTiles, 0, 1664, 64, 64, 150, 10, 1, 154},
    {SpriteGuard, 0, 2688, 64, 64, 108, 10, 1, 108},
    {SpriteSecret, 0, 3392, 64, 64, 108, 10, 1, 108},
    {SpriteMoneyMarker, 256, 2624, 32, 32, 1, 1, 0, 1},
    {SpriteLifeMarker, 288, 2624, 32, 32, 1, 1, 0, 1},
    {SpriteTeleportMarker, 320, 2624, 32, 32, 1, 1, 0, 1},
    {SpriteStatusStrip, 260, 2656, 352, 32, 1, 1, 0, 1},
    {SpriteBottleMarker, 352, 2624, 32, 32, 1, 1, 0, 1},
    {SpriteOutside, 512, 1600, 64, 64, 2, 2, 0, 2},
    {SpriteFigures, 384, 2624, 12, 16, 10, 10, 0, 10},
    {SpriteWallEdgeTop, 512, 3328, 32, 32, 8, 4, 0, 8},
    {SpriteWallEdgeBottom, 512, 4032, 32, 32, 8, 4, 0, 8},
}};

// The layout of sprite 0..13.
constexpr const SpriteLayout& LayoutOfSprite(int32_t sprite) {
    for (const SpriteLayout& l : kSpriteLayouts)
        if (l.sprite == sprite)
            return l;
    return kSpriteLayouts[0];
}

struct SheetRect {
    int32_t x, y, w, h;
    bool operator==(const SheetRect&) const = default;
};

// Frame n of a sprite lies at (srcX + (n mod perRow)·w, srcY + (n div perRow)·h), also past
// the defined count.
constexpr SheetRect SpriteFrameRect(int32_t sprite, int32_t frame) {
    const SpriteLayout& l = LayoutOfSprite(sprite);
    return {l.srcX + (frame % l.perRow) * l.frameW, l.srcY + (frame / l.perRow) * l.frameH, l.frameW,
            l.frameH};
}

// ---- The outer face of a wall piece ----------------------------------------------------------
// Where a wall piece faces the outside of the building, pavement is drawn over its quarters on
// that side, cut round the wall; the wall itself shows through.
enum WallQuarter : int32_t {
    QuarterNorthWest = 0,
    QuarterNorthEast = 1,
    QuarterSouthWest = 2,
    QuarterSouthEast = 3,
};
inline constexpr int32_t kWallQuarterSize = 32;

// Where the wall runs within a quarter depends only on whether it joins through the quarter's
// two sides: frame 4 × (east half) + 1 (joins through the north or south side) + 2 (through the
// west or east side), of the top or bottom sprite.
constexpr int32_t WallEdgeSprite(int32_t quarter) {
    return quarter < QuarterSouthWest ? SpriteWallEdgeTop : SpriteWallEdgeBottom;
}
constexpr int32_t WallEdgeFrame(int32_t quarter, unsigned joins) {
    const unsigned upDown = quarter < QuarterSouthWest ? JoinNorth : JoinSouth;
    const unsigned across = (quarter & 1) != 0 ? JoinEast : JoinWest;
    return 4 * (quarter & 1) + ((joins & upDown) != 0 ? 1 : 0) + ((joins & across) != 0 ? 2 : 0);
}

// ---- Actor frames (hero and enemies; the hero alone has the frames from 108 on) ----
inline constexpr int32_t kWalkFrames = 24;    // per direction: left, right, up, down
inline constexpr int32_t kTurnRingFirst = 96; // 96..107: the turn ring
inline constexpr int32_t kTurnRingLast = 107;
inline constexpr int32_t kBottleFirst = 108; // 108..133: placing a bottle
inline constexpr int32_t kBottleLast = 133;
inline constexpr int32_t kCaughtFirst = 134; // 134..139: being caught
inline constexpr int32_t kCaughtLast = 139;
inline constexpr int32_t kBlinkFrame = 139;    // alternates with the first up frame
inline constexpr int32_t kTeleportFirst = 140; // 140..149: teleporting
inline constexpr int32_t kTeleportLast = 149;
inline constexpr int32_t kEnemyFrames = 108; // enemies: walking and turning only

} // namespace kelmot
