// Sprite frames of the hero and the enemies, and the status display of the game.
#pragma once

#include "common/sprite_sheet.h"

class QPainter;

namespace kelmot::art {

inline constexpr int kActorFrameSize = 64;
inline constexpr int kHeroFrameCount = kTeleportLast + 1; // walking, turning, bottle, caught, teleport
inline constexpr int kEnemyFrameCount = kEnemyFrames;     // walking and turning
inline constexpr int kStatusStripWidth = 352;
inline constexpr int kStatusStripHeight = 32;
inline constexpr int kMarkerSize = 32;

// Paints frame `frame` of actor `kind` (0 hero, 1 boss, 3 guard, 4 agent) as a 64 x 64
// picture with a transparent background at the painter's origin. Frames an actor does
// not have are left empty.
void PaintActorFrame(QPainter& p, int kind, int frame);

// The 352 x 32 panel the markers slide over.
void PaintStatusStrip(QPainter& p);

// The 32 x 32 marker of sprite 5 (money), 6 (teleport), 7 (life) or 9 (bottle).
void PaintMarker(QPainter& p, int sprite);

// The small figure `digit` (0..9) of the counts beside the markers, 12 x 16, light with a
// dark outline so it reads on the floor and on the strip alike.
void PaintFigure(QPainter& p, int digit);

} // namespace kelmot::art
