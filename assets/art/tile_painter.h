// Paints the map tiles: floor, wall pieces, furniture, rooms, items and the toilet.
#pragma once

#include <QImage>
#include <QPainter>

namespace kelmot::art {

// Paints the full opaque 64 x 64 picture of tile code 0..153 at the painter's origin,
// floor included. Codes that show nothing of their own (holes in the room sheet, codes past
// the rooms) paint plain floor.
void PaintTile(QPainter& p, int code);

// The same picture as an image of its own (RGB32, opaque, free of the key colour).
QImage TileImage(int code);

// Floor outside the building, frame 0 or 1 of the outside sprite: night pavement of dark
// setts, the two frames laid in a chequer so a run of them does not repeat at every cell.
QImage OutsideImage(int variant);

// The pavement over quarter `quarter` (WallQuarter) of a wall piece with the joins `joins`
// (WallJoin bits; only the quarter's two sides count), 32 x 32: the wall's shadow and outline
// on the pavement, the key colour where the wall lies.
QImage WallEdgeImage(int quarter, unsigned joins);

} // namespace kelmot::art
