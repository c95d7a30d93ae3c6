// Pieces the tile painter shares between its files (floor, furniture, rooms, items).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace kelmot::art::detail {

// The office floor over any area, its tiles aligned to the painter's 64-pixel grid.
void PaintFloorArea(QPainter& p, const QRectF& area);

// Wall piece 1..22 over the floor of one cell.
void PaintWallPiece(QPainter& p, int code);

// The outline of a wall piece with the joins `joins` (WallJoin bits; 0 is the pillar), and
// where its shadow falls.
QPainterPath WallShape(unsigned joins);
inline constexpr QPointF kWallShadowOffset{4, 5};

// Furniture and the puddle, codes 23..29, over the floor of one cell.
void PaintFurniture(QPainter& p, int code);

// Bottle spot, placed bottle, money, teleport charge, extra life and exit over the floor.
void PaintItem(QPainter& p, int code);

// The toilet at rest (flushFrame < 0) or in flushing frame 0..18.
void PaintToilet(QPainter& p, int flushFrame);

// Cell `code` of a room picture (codes of the eight room stamps).
void PaintRoomCell(QPainter& p, int code);

// Small pieces of furniture, also used inside the rooms.
void PaintOfficeChair(QPainter& p, QPointF centre, qreal angleDeg, const QColor& fabric, qreal scale = 1.0);
void PaintPlant(QPainter& p, QPointF centre, qreal radius);
void PaintMonitor(QPainter& p, QPointF centre, qreal angleDeg, qreal scale = 1.0);
void PaintPaperSheet(QPainter& p, QPointF centre, qreal angleDeg, qreal scale = 1.0);
void PaintBottle(QPainter& p, QPointF base, qreal height);

// A deterministic pseudo-random source for scattered details.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    unsigned Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // A value in [lo, hi).
    qreal Range(qreal lo, qreal hi) { return lo + (hi - lo) * qreal(Next() % 10000) / 10000.0; }

private:
    unsigned state_;
};

} // namespace kelmot::art::detail
