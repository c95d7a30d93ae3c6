// The game's sprite sheet: where each sprite's frames lie, and the two versions of the sheet.
#pragma once

#include "common/sprite_sheet.h"

#include <QImage>
#include <QRect>
#include <array>

namespace kelmot::art {

// Palette index of the key colour in the 256-colour sheet.
inline constexpr int kKeyIndex = kKeyColour8;

// Frames the sheet holds for a sprite (past the defined count where the game draws them).
inline int SheetFrames(int sprite) {
    return LayoutOfSprite(sprite).sheetFrames;
}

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
