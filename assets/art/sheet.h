// The game's sprite sheet: where each sprite's frames lie, and the two versions of the sheet.
#pragma once

#include <QImage>
#include <QRect>
#include <array>

namespace kelmot::art {

inline constexpr int kSheetWidth = 640;
inline constexpr int kSheetHeight = 4096;

// Palette index of the key colour in the 256-colour sheet.
inline constexpr int kKeyIndex = 248;

struct SpriteArea {
    int x;      // source x of frame 0
    int y;      // source y of frame 0
    int width;  // frame width
    int height; // frame height
    int frames; // frames the sheet holds for it
    int framesPerRow;
};

// The ten sprites of the game. The hero holds 150 frames and the tiles 154 (frames past the
// defined count follow the same row-and-column rule).
inline constexpr std::array<SpriteArea, 10> kSpriteAreas{{
    {0, 0, 64, 64, 150, 10},    // 0 hero
    {0, 960, 64, 64, 108, 10},  // 1 boss
    {0, 1664, 64, 64, 154, 10}, // 2 map tiles, frame = tile code
    {0, 2688, 64, 64, 108, 10}, // 3 guard
    {0, 3392, 64, 64, 108, 10}, // 4 secret agent
    {256, 2624, 32, 32, 1, 1},  // 5 money marker
    {320, 2624, 32, 32, 1, 1},  // 6 teleport marker
    {288, 2624, 32, 32, 1, 1},  // 7 life marker
    {260, 2656, 352, 32, 1, 1}, // 8 status strip
    {352, 2624, 32, 32, 1, 1},  // 9 bottle marker
}};

// Where frame `frame` of `sprite` lies on the sheet.
QRect SpriteFrameRect(int sprite, int frame);

// Actor kind (0 hero, 1 boss, 3 guard, 4 agent) of sprites 0..4, or -1 for the tile sprite.
int ActorKindOfSprite(int sprite);

// One actor frame, marker or strip made opaque for the sheet: nearly transparent pixels
// become the key colour, the others are laid over the floor colour, so soft edges, cast
// shadows and fading frames look right where actors walk: on the office floor. No opaque
// pixel keeps a colour taken for the key.
QImage KeyedSprite(const QImage& argb);

// The truecolour sheet (RGB888), key colour wherever nothing is painted.
QImage PaintSheet();

// The same art with a palette of 256 colours; index 248 is the key colour and is used
// exactly where the truecolour sheet has the key colour.
QImage ReduceSheetTo256(const QImage& sheet);

} // namespace kelmot::art
