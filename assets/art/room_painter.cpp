// The eight room pictures. Each room is painted as one picture over its whole block and
// cut into cells; the bottle-spot cell stays outside the room's walls, in front of its door,
// so the one bottle-spot tile fits every room.
#include "assets/art/style.h"
#include "assets/art/tile_parts.h"
#include "common/tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kelmot::art::detail {

namespace {

// With a 10 px wall centred 6 px in, the wall's outer face sits 1 px inside the block's edge.
constexpr qreal kWallInset = 6;  // room walls run this far inside the block's edge
constexpr qreal kWallWidth = 10; // thickness of a room wall
// The notch is 7 px larger than the spot cell on its left, right and top. The 5 px half-wall
// beside the notch therefore stays 2 px clear of the cell.
constexpr qreal kNotchGap = 7;   // room walls keep this far from the bottle-spot cell

// The shapes of one room in block pixels, with (0,0) at the top-left of its block.
struct RoomGeometry {
    qreal w = 0;
    qreal h = 0;
    QRectF spot;          // the bottle-spot cell
    QPainterPath outline; // the centre line of the room's walls
    QPainterPath inside;  // the room's floor
    QRectF door;          // the gap in the wall above the spot cell
};

// The block is the stamp's width x height cells, and the spot cell sits on the bottom row at
// bottleCol. The inset rectangle minus the notch gives a wall line that bends up and round the
// spot cell. The notch reaches a full cell below the block, so it cuts cleanly through the bottom
// wall.
RoomGeometry Geometry(int room) {
    const RoomStamp& s = kRoomStamps[room];
    RoomGeometry g;
    g.w = s.width * kCell;
    g.h = s.height * kCell;
    g.spot = QRectF(s.bottleCol * kCell, g.h - kCell, kCell, kCell);
    QPainterPath rect;
    rect.addRect(QRectF(kWallInset, kWallInset, g.w - 2 * kWallInset, g.h - 2 * kWallInset));
    QPainterPath notch;
    notch.addRect(g.spot.adjusted(-kNotchGap, -kNotchGap, kNotchGap, kCell));
    g.outline = rect.subtracted(notch).simplified();
    QPainterPathStroker half;
    half.setWidth(kWallWidth);
    // The area enclosed by the wall line minus a wall-wide stroke leaves only what lies inside the
    // walls' inner face.
    g.inside = g.outline.subtracted(half.createStroke(g.outline));
    // The wall stretch above the spot cell has its centre line at doorY. The door spans the cell
    // less 16 px on each side and reaches one wall width above and below doorY, so subtracting it
    // opens the whole wall thickness.
    const qreal doorY = g.spot.top() - kNotchGap;
    g.door = QRectF(g.spot.left() + 16, doorY - kWallWidth, kCell - 32, kWallWidth * 2);
    return g;
}

// ---- Floors ----------------------------------------------------------------------------------

void CarpetFloor(QPainter& p, const QRectF& r, const QColor& base, unsigned seed) {
    // Speckles the base with one 1 px dot per 40 square pixels, each 8% lighter or darker by the
    // roll of Next(). A 192 x 256 area gets 1228 dots.
    p.fillRect(r, base);
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < int(r.width() * r.height() / 40); ++i) {
        const QPointF q(dice.Range(r.left(), r.right()), dice.Range(r.top(), r.bottom()));
        p.setBrush(dice.Next() % 2 ? base.lighter(108) : base.darker(108));
        p.drawEllipse(q, 1.0, 1.0);
    }
}

// Tiles run from the block origin, not from r's top-left, out to r's right and bottom edges. x and
// y are multiples of size, so (x + y) / size is column plus row, and its parity alternates a and
// b.
void TiledFloor(QPainter& p, const QRectF& r, const QColor& a, const QColor& b, int size) {
    for (int y = 0; y < r.bottom(); y += size)
        for (int x = 0; x < r.right(); x += size)
            p.fillRect(QRectF(x, y, size, size), ((x + y) / size) % 2 ? a : b);
}

// Lines sit at x + 0.5 and y + 0.5, so a 1 px pen covers exactly one pixel column or row instead
// of blurring over two.
void GridFloor(QPainter& p, const QRectF& r, const QColor& base, const QColor& line, int size) {
    p.fillRect(r, base);
    p.setPen(QPen(line, 1));
    for (int x = 0; x < r.right(); x += size)
        p.drawLine(QPointF(x + 0.5, r.top()), QPointF(x + 0.5, r.bottom()));
    for (int y = 0; y < r.bottom(); y += size)
        p.drawLine(QPointF(r.left(), y + 0.5), QPointF(r.right(), y + 0.5));
}

// Lays 40 x 12 planks, with every other row shifted 20 px (half a plank). The first plank starts
// at -40 + shift, so shifted rows still cover the left edge. Each plank's tone is
// lighter(92..108), and below 100 that darkens. Both parquet rooms use the fixed seed 5.
void Parquet(QPainter& p, const QRectF& r, const QColor& base) {
    Dice dice(5);
    p.setPen(QPen(base.darker(135), 1));
    for (int y = 0; y < r.bottom(); y += 12) {
        const int shift = (y / 12) % 2 ? 20 : 0;
        for (int x = -40 + shift; x < r.right(); x += 40) {
            const int tone = int(dice.Range(-8, 8));
            p.setBrush(base.lighter(100 + tone));
            p.drawRect(QRectF(x, y, 40, 12));
        }
    }
}

// ---- Furniture of the rooms ------------------------------------------------------------------

void Desk(QPainter& p, const QRectF& r, const QColor& top) {
    // The shadow is offset 3 px right and 4 px down, as for other furniture. Then come the shaded
    // top and a lighter inner rim 2.5 px in.
    QPainterPath path;
    path.addRoundedRect(r, 3, 3);
    CastShadow(p, path, QPointF(3, 4));
    ShadedRect(p, r, top, 3, 15);
    p.save();
    p.setPen(QPen(top.lighter(120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    p.restore();
}

void Keyboard(QPainter& p, QPointF c) {
    ShadedRect(p, QRectF(c.x() - 11, c.y() - 3.5, 22, 7), QColor(230, 232, 238), 1.5, 10);
    p.save();
    p.setPen(QPen(QColor(160, 165, 175), 0.8));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(c.x() - 11 + i * 3.7, c.y() - 2), QPointF(c.x() - 11 + i * 3.7, c.y() + 2));
    p.restore();
}

// The monitor and keyboard sit 6 px left of the desk centre, with a paper sheet near the right
// end. With chairBelow, a chair goes 8 px below the desk's bottom edge at angle 180.
void Workplace(QPainter& p, const QRectF& desk, bool chairBelow) {
    Desk(p, desk, QColor(236, 226, 204));
    PaintMonitor(p, QPointF(desk.center().x() - 6, desk.top() + 9), 0, 0.95);
    Keyboard(p, QPointF(desk.center().x() - 6, desk.top() + 22));
    PaintPaperSheet(p, QPointF(desk.right() - 12, desk.center().y() + 2), 14, 0.7);
    if (chairBelow)
        PaintOfficeChair(p, QPointF(desk.center().x() - 6, desk.bottom() + 8), 180, pal::fabricBlue, 0.75);
}

void Shelf(QPainter& p, const QRectF& r, unsigned seed) {
    // A long shelf full of binders and archive boxes, seen from above.
    QPainterPath path;
    path.addRect(r);
    CastShadow(p, path, QPointF(3, 4));
    ShadedRect(p, r, pal::woodDark, 1, 15);
    Dice dice(seed);
    const QColor colours[] = {QColor(220, 70, 60),  QColor(60, 120, 210),  QColor(250, 200, 60),
                              QColor(80, 170, 90),  QColor(235, 235, 225), QColor(200, 160, 100),
                              QColor(150, 90, 180), QColor(240, 130, 50)};
    // Items are laid along the longer side, so the same code draws wall-long shelves and upright
    // ones.
    const bool horizontal = r.width() > r.height();
    const qreal length = horizontal ? r.width() : r.height();
    qreal at = 3;
    while (at < length - 6) {
        // Items are 5 to 12 px long, clamped so the row ends 3 px before the far end. The loop
        // stops once less than 6 px remain, and each item is drawn 1 px short of its slot to leave
        // a gap.
        const qreal size = std::min(dice.Range(5, 12), length - 3 - at);
        const QColor c = colours[dice.Next() % 8];
        const QRectF item = horizontal ? QRectF(r.left() + at, r.top() + 3, size - 1, r.height() - 6)
                                       : QRectF(r.left() + 3, r.top() + at, r.width() - 6, size - 1);
        p.save();
        p.setPen(QPen(pal::outline, 0.8));
        p.setBrush(c);
        p.drawRect(item);
        p.setPen(Qt::NoPen);
        p.setBrush(c.lighter(130));
        // A lighter 1.5 px stripe on each item's leading edge.
        p.drawRect(horizontal ? QRectF(item.left() + 1, item.top() + 1, 1.5, item.height() - 2)
                              : QRectF(item.left() + 1, item.top() + 1, item.width() - 2, 1.5));
        p.restore();
        at += size;
    }
}

void Cabinet(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath path;
    path.addRect(r);
    CastShadow(p, path, QPointF(3, 4));
    ShadedRect(p, r, c, 2, 20);
    p.save();
    p.setPen(QPen(c.darker(140), 1));
    // One drawer per full 14 px of height, so 44 px gives 3 drawers and 2 lines about 14.7 px
    // apart. Below 28 px no line is drawn, and below 14 px the loop body, which divides by
    // drawers, never runs.
    const int drawers = int(r.height() / 14);
    for (int i = 1; i < drawers; ++i)
        p.drawLine(QPointF(r.left() + 3, r.top() + i * r.height() / drawers),
                   QPointF(r.right() - 3, r.top() + i * r.height() / drawers));
    p.restore();
}

void Rack(QPainter& p, const QRectF& r, unsigned seed) {
    QPainterPath path;
    path.addRect(r);
    CastShadow(p, path, QPointF(3, 4));
    ShadedRect(p, r, QColor(46, 50, 60), 2, 30);
    Dice dice(seed);
    p.save();
    // A column of units every 9 px, each with a divider line. Down each column, a unit every 6 px
    // gets an LED and a small grey slot.
    for (qreal x = r.left() + 4; x < r.right() - 6; x += 9) {
        p.setPen(QPen(QColor(90, 96, 110), 1));
        p.drawLine(QPointF(x + 7.5, r.top() + 3), QPointF(x + 7.5, r.bottom() - 3));
        for (qreal y = r.top() + 5; y < r.bottom() - 4; y += 6) {
            // Rolls 0 to 5: one in six is amber, three are green and two are dim.
            const unsigned roll = dice.Next() % 6;
            const QColor led =
                roll == 0 ? QColor(255, 170, 40) : (roll < 4 ? QColor(80, 255, 120) : QColor(70, 90, 90));
            p.setPen(Qt::NoPen);
            p.setBrush(led);
            p.drawEllipse(QPointF(x + 2, y), 1.4, 1.4);
            p.setBrush(QColor(120, 130, 150));
            p.drawRect(QRectF(x + 4, y - 1, 2.5, 2));
        }
    }
    p.restore();
}

void Sofa(QPainter& p, const QRectF& r, const QColor& c, qreal angleDeg) {
    // A sofa with its back towards the top (before turning by the angle).
    p.save();
    p.translate(r.center());
    p.rotate(angleDeg);
    // For angles that are not a multiple of 180, such as ±90, width and height are swapped before
    // rotating, so the turned sofa still fills r. A 30 x 64 rect at -90 is drawn as 64 x 30 and
    // then turned upright.
    const bool turned = std::fmod(std::abs(angleDeg), 180.0) > 1;
    const qreal w = turned ? r.height() : r.width();
    const qreal h = turned ? r.width() : r.height();
    QPainterPath path;
    path.addRoundedRect(QRectF(-w / 2, -h / 2, w, h), 5, 5);
    CastShadow(p, path, QPointF(3, 4));
    ShadedRect(p, QRectF(-w / 2, -h / 2, w, h), c.darker(112), 5, 20);
    // Two cushions share the width left after 8 px arms on each side. They start 9 px down, below
    // the back.
    const qreal seatW = (w - 16) / 2;
    for (int i = 0; i < 2; ++i)
        ShadedRect(p, QRectF(-w / 2 + 8 + i * seatW, -h / 2 + 9, seatW, h - 11), c, 3, 18);
    p.restore();
}

// The slab is 1 px wider than the door gap on each side and 2 px shorter at top and bottom. It is
// painted before the walls, which are cut away at the door, so it shows in the gap.
void Threshold(QPainter& p, const RoomGeometry& g) {
    ShadedRect(p, QRectF(g.door.left() - 1, g.door.top() + 2, g.door.width() + 2, g.door.height() - 4),
               QColor(150, 140, 130), 1, 12);
}

void SlidingDoor(QPainter& p, const RoomGeometry& g) {
    // The door leaf stands slid aside along the wall, a handle at its free end.
    const QRectF leaf(g.door.left() - 24, g.door.center().y() - 3.5, 28, 7);
    ShadedRect(p, leaf, pal::wood, 1.5, 20);
    ShadedEllipse(p, QRectF(leaf.right() - 6, leaf.center().y() - 2, 4, 4), pal::gold, 20);
}

// Strokes the wall line with mitred corners and removes the door rectangle. The clip keeps the
// walls and their offset shadow inside the block and off the spot cell, so the one spot tile can
// stand for that cell in every room. Fill, bevel and outline are drawn in that order, leaving the
// outline on top.
void RoomWalls(QPainter& p, const RoomGeometry& g) {
    QPainterPathStroker stroker;
    stroker.setWidth(kWallWidth);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath door;
    door.addRect(g.door);
    const QPainterPath walls = stroker.createStroke(g.outline).subtracted(door).simplified();
    p.save();
    QPainterPath cell;
    cell.addRect(QRectF(0, 0, g.w, g.h));
    QPainterPath spot;
    spot.addRect(g.spot);
    p.setClipPath(cell.subtracted(spot), Qt::IntersectClip);
    CastShadow(p, walls, QPointF(3, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::wallTop);
    p.drawPath(walls);
    Bevel(p, walls, 2, pal::wallLight, pal::wallDark);
    p.setPen(OutlinePen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(walls);
    p.restore();
}

// ---- The rooms -------------------------------------------------------------------------------

void OfficeRoom(QPainter& p, const RoomGeometry&) {
    // Four workplaces in two rows of two, with a cabinet, a plant and a metal disc near the
    // bottom. Coordinates here and in the other room painters are block pixels, clipped by
    // PaintRoom to the room's floor.
    Workplace(p, QRectF(14, 14, 76, 40), true);
    Workplace(p, QRectF(102, 14, 76, 40), true);
    Workplace(p, QRectF(14, 100, 76, 40), true);
    Workplace(p, QRectF(102, 100, 76, 40), true);
    Cabinet(p, QRectF(146, 196, 30, 44), QColor(170, 176, 186));
    PaintPlant(p, QPointF(32, 218), 18);
    ShadedEllipse(p, QRectF(126, 220, 14, 14), pal::metal, 20);
}

// Five horizontal shelves form aisles, and a sixth stands upright at the lower left. The ladder is
// two rails with four rungs 10 px apart.
void ArchiveRoom(QPainter& p, const RoomGeometry&) {
    Shelf(p, QRectF(12, 14, 168, 18), 1);
    Shelf(p, QRectF(12, 62, 130, 18), 2);
    Shelf(p, QRectF(50, 110, 130, 18), 3);
    Shelf(p, QRectF(12, 158, 64, 18), 4);
    Shelf(p, QRectF(118, 158, 62, 18), 5);
    Shelf(p, QRectF(14, 196, 16, 46), 6);
    // A stack of archive boxes and a step ladder.
    ShadedRect(p, QRectF(146, 200, 28, 20), pal::cardboard, 1, 20);
    ShadedRect(p, QRectF(150, 216, 26, 22), pal::cardboard.darker(110), 1, 20);
    p.save();
    p.setPen(OutlinePen(1.6));
    p.drawLine(QPointF(38, 200), QPointF(38, 240));
    p.drawLine(QPointF(48, 200), QPointF(48, 240));
    p.setPen(QPen(pal::metal, 2.2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(38, 205 + i * 10), QPointF(48, 205 + i * 10));
    p.restore();
}

void KitchenRoom(QPainter& p, const RoomGeometry&) {
    // Counter with a sink, a hob and a coffee machine along the top wall.
    Desk(p, QRectF(12, 12, 168, 34), QColor(210, 214, 222));
    ShadedRect(p, QRectF(22, 16, 32, 24), pal::metal, 3, 25);
    p.save();
    p.setPen(OutlinePen(1.2));
    p.setBrush(QColor(120, 130, 145));
    p.drawRoundedRect(QRectF(26, 20, 24, 16), 3, 3);
    p.restore();
    ShadedRect(p, QRectF(36, 13, 4, 10), pal::steelDark, 1, 20);
    ShadedRect(p, QRectF(70, 16, 44, 26), QColor(40, 40, 46), 2, 20);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.setPen(QPen(QColor(220, 80, 40), 1.6));
        p.setBrush(Qt::NoBrush);
        // Four burners in a 2 x 2 grid, 22 px apart across and 12 px apart down.
        p.drawEllipse(QPointF(81 + (i % 2) * 22, 23 + (i / 2) * 12), 5, 4);
        p.restore();
    }
    ShadedRect(p, QRectF(130, 15, 22, 24), QColor(170, 40, 40), 3, 25);
    ShadedEllipse(p, QRectF(136, 28, 10, 10), pal::white, 10);
    // Fridge on the left wall.
    ShadedRect(p, QRectF(12, 56, 36, 52), pal::porcelain, 3, 10);
    ShadedRect(p, QRectF(40, 66, 4, 16), pal::metal, 1, 20);
    // A round table with two chairs and mugs.
    PaintOfficeChair(p, QPointF(66, 112), -90, QColor(240, 140, 60), 0.7);
    PaintOfficeChair(p, QPointF(138, 112), 90, QColor(240, 140, 60), 0.7);
    QPainterPath top;
    top.addEllipse(QRectF(74, 86, 56, 54));
    CastShadow(p, top, QPointF(3, 4));
    ShadedEllipse(p, QRectF(74, 86, 56, 54), pal::wood.lighter(115), 18);
    ShadedEllipse(p, QRectF(86, 104, 10, 10), pal::white, 10);
    ShadedEllipse(p, QRectF(108, 110, 10, 10), QColor(60, 140, 220), 10);
    // Rubbish bin and a plant by the door.
    ShadedEllipse(p, QRectF(18, 206, 24, 24), pal::metal, 25);
    PaintPlant(p, QPointF(158, 216), 18);
}

void DirectorRoom(QPainter& p, const RoomGeometry&) {
    // Rug, a big desk with the director's chair behind it and two guest chairs.
    QPainterPath rug;
    rug.addRoundedRect(QRectF(28, 118, 136, 56), 4, 4);
    p.save();
    p.setPen(OutlinePen(1.4));
    p.setBrush(QColor(170, 50, 56));
    p.drawPath(rug);
    p.setPen(QPen(pal::gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(34, 124, 124, 44), 3, 3);
    p.drawEllipse(QPointF(96, 146), 14, 9);
    p.restore();
    // The director's chair is drawn before the desk, so where they overlap the desk lies on top.
    PaintOfficeChair(p, QPointF(96, 28), 0, QColor(60, 40, 36), 1.0);
    Desk(p, QRectF(24, 44, 144, 46), pal::woodDark);
    PaintMonitor(p, QPointF(76, 54), 0, 1.0);
    Keyboard(p, QPointF(76, 70));
    PaintPaperSheet(p, QPointF(124, 66), -10, 0.8);
    ShadedRect(p, QRectF(146, 74, 18, 8), pal::gold, 1, 25);
    ShadedEllipse(p, QRectF(34, 50, 14, 14), QColor(250, 220, 120), 30);
    PaintOfficeChair(p, QPointF(60, 108), 180, pal::fabricRed, 0.72);
    PaintOfficeChair(p, QPointF(132, 108), 180, pal::fabricRed, 0.72);
    Shelf(p, QRectF(12, 186, 16, 56), 11);
    PaintPlant(p, QPointF(160, 214), 18);
    ShadedRect(p, QRectF(140, 14, 36, 20), QColor(110, 116, 124), 2, 25);
}

void MeetingRoom(QPainter& p, const RoomGeometry&) {
    // A long table with chairs round it and a projection screen on the right wall.
    const qreal xs[] = {66, 108, 150, 192};
    // Four chairs along the top, two at the lower right and one at the left end, all drawn before
    // the table so it covers their overlapping parts.
    for (qreal x : xs)
        PaintOfficeChair(p, QPointF(x, 22), 0, pal::fabricBlue, 0.7);
    for (qreal x : {150.0, 192.0})
        PaintOfficeChair(p, QPointF(x, 96), 180, pal::fabricBlue, 0.7);
    PaintOfficeChair(p, QPointF(28, 58), -90, pal::fabricBlue, 0.7);
    QPainterPath table;
    table.addRoundedRect(QRectF(42, 30, 172, 56), 26, 26);
    CastShadow(p, table, QPointF(3, 4));
    p.save();
    p.setPen(OutlinePen());
    p.setBrush(LitGradient(table.boundingRect(), QColor(150, 96, 60), 18));
    p.drawPath(table);
    p.restore();
    PaintPaperSheet(p, QPointF(70, 50), 8, 0.7);
    PaintPaperSheet(p, QPointF(150, 66), -12, 0.7);
    ShadedRect(p, QRectF(100, 44, 26, 18), QColor(70, 74, 84), 2, 20);
    ShadedRect(p, QRectF(103, 47, 20, 12), pal::screenOn, 1, 20);
    ShadedEllipse(p, QRectF(180, 46, 12, 12), pal::white, 10);
    ShadedRect(p, QRectF(236, 40, 8, 100), pal::white, 1, 10);
    PaintPlant(p, QPointF(30, 150), 16);
    Cabinet(p, QRectF(150, 140, 86, 30), QColor(200, 186, 160));
}

void ServerRoom(QPainter& p, const RoomGeometry&) {
    // One rack runs along the top wall and two sit side by side below, each given its own dice
    // seed.
    Rack(p, QRectF(14, 14, 226, 28), 21);
    Rack(p, QRectF(14, 62, 100, 28), 22);
    Rack(p, QRectF(140, 62, 100, 28), 23);
    // Cables across the floor, the cooling unit and a fire extinguisher.
    p.save();
    p.setPen(QPen(QColor(230, 200, 40), 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(60, 90);
    cable.cubicTo(70, 104, 150, 96, 170, 110);
    p.drawPath(cable);
    p.setPen(QPen(QColor(60, 160, 230), 2.2));
    QPainterPath cable2;
    cable2.moveTo(180, 90);
    cable2.cubicTo(190, 112, 220, 104, 232, 122);
    p.drawPath(cable2);
    p.restore();
    ShadedRect(p, QRectF(146, 128, 92, 46), QColor(200, 206, 214), 3, 15);
    // Two fans on the cooling unit, 40 px apart, each crossed by two blade lines.
    for (int i = 0; i < 2; ++i) {
        const QRectF fan(156 + i * 40, 134, 32, 32);
        ShadedEllipse(p, fan, QColor(80, 86, 96), 20);
        p.save();
        p.setPen(QPen(QColor(160, 168, 180), 2));
        p.drawLine(fan.center() + QPointF(-10, -10), fan.center() + QPointF(10, 10));
        p.drawLine(fan.center() + QPointF(-10, 10), fan.center() + QPointF(10, -10));
        p.restore();
    }
    ShadedEllipse(p, QRectF(22, 138, 18, 18), QColor(220, 40, 40), 30);
    ShadedRect(p, QRectF(28, 132, 6, 8), pal::steelDark, 1, 20);
}

void ChamberRoom(QPainter& p, const RoomGeometry&) {
    // Benches in arcs round a speaker's podium, a flag beside it.
    const QPointF centre(128, 4);
    for (int row = 0; row < 2; ++row) {
        const qreal radius = 62 + row * 38;
        for (int side = 0; side < 2; ++side) {
            // Side 0 spans 100 to 172 degrees on the left and side 1 spans 8 to 80 on the right.
            // This leaves an aisle between 80 and 100, straight down from the podium. The two rows
            // lie at radii 62 and 100.
            const qreal from = side == 0 ? 100 : 8; // degrees below the horizontal
            const qreal to = side == 0 ? 172 : 80;
            QPainterPath arc;
            // Each arc is a 20-segment polyline. Stroked 14 px wide with round ends it makes the
            // bench; a 4 px stroke of the same arc, lifted 3 px, makes the desk edge.
            const int steps = 20;
            for (int k = 0; k <= steps; ++k) {
                const qreal a = (from + (to - from) * k / steps) * std::numbers::pi / 180;
                const QPointF q = centre + QPointF(std::cos(a), std::sin(a)) * radius;
                if (k == 0)
                    arc.moveTo(q);
                else
                    arc.lineTo(q);
            }
            QPainterPathStroker stroker;
            stroker.setWidth(14);
            stroker.setCapStyle(Qt::RoundCap);
            const QPainterPath bench = stroker.createStroke(arc);
            CastShadow(p, bench, QPointF(3, 4));
            ShadedShape(p, bench, pal::wood, 18);
            QPainterPathStroker deskStroke;
            deskStroke.setWidth(4);
            const QPainterPath desk = deskStroke.createStroke(arc);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(pal::woodDark);
            p.drawPath(desk.translated(0, -3));
            p.restore();
        }
    }
    ShadedRect(p, QRectF(112, 14, 32, 22), pal::woodDark, 3, 25);
    ShadedRect(p, QRectF(120, 18, 16, 6), pal::gold, 1, 25);
    // Flag on a pole.
    ShadedEllipse(p, QRectF(186, 16, 8, 8), pal::gold, 25);
    p.save();
    p.setPen(OutlinePen(1.4));
    p.setBrush(pal::white);
    p.drawRect(QRectF(194, 16, 30, 10));
    p.setBrush(QColor(220, 40, 50));
    p.drawRect(QRectF(194, 26, 30, 10));
    // The blue wedge covers the left ends of both stripes, with its point 16 px in at mid-height.
    QPolygonF wedge({QPointF(194, 16), QPointF(210, 26), QPointF(194, 36)});
    p.setBrush(QColor(30, 70, 170));
    p.drawPolygon(wedge);
    p.restore();
    Desk(p, QRectF(20, 140, 76, 32), pal::wood);
    PaintPaperSheet(p, QPointF(44, 156), 6, 0.7);
    PaintPaperSheet(p, QPointF(70, 154), -10, 0.7);
    PaintPlant(p, QPointF(226, 160), 15);
}

void LoungeRoom(QPainter& p, const RoomGeometry&) {
    // Backs face up, left (-90) and right (90).
    Sofa(p, QRectF(14, 14, 100, 30), QColor(240, 140, 60), 0);
    Sofa(p, QRectF(14, 48, 30, 64), QColor(240, 140, 60), -90);
    QPainterPath table;
    table.addRoundedRect(QRectF(58, 56, 60, 36), 6, 6);
    CastShadow(p, table, QPointF(3, 4));
    ShadedRect(p, QRectF(58, 56, 60, 36), pal::glass, 6, 20);
    Gloss(p, QRectF(62, 58, 24, 10), 160);
    ShadedEllipse(p, QRectF(70, 68, 10, 10), pal::white, 10);
    PaintPaperSheet(p, QPointF(100, 74), 20, 0.7);
    // A television on the right wall, a water cooler and plants.
    ShadedRect(p, QRectF(232, 30, 10, 70), QColor(30, 30, 36), 2, 20);
    ShadedRect(p, QRectF(228, 56, 8, 18), pal::steelDark, 1, 20);
    Sofa(p, QRectF(160, 40, 30, 56), QColor(70, 160, 190), 90);
    ShadedEllipse(p, QRectF(196, 128, 30, 30), QColor(120, 200, 255), 25);
    ShadedEllipse(p, QRectF(204, 136, 14, 14), QColor(190, 235, 255), 25);
    PaintPlant(p, QPointF(144, 20), 14);
    PaintPlant(p, QPointF(30, 152), 16);
    PaintPlant(p, QPointF(158, 150), 16);
}

// Paints the whole block in layers. The shared floor goes everywhere first. Then, clipped to the
// room's inside, come its floor pattern, a wall fringe and its furniture. After the clip is lifted
// come the threshold, the walls and the sliding door. Rooms 0 to 6 each have their own floor and
// furniture; 7 and any other number get the light parquet and the lounge.
void PaintRoom(QPainter& p, int room) {
    const RoomGeometry g = Geometry(room);
    const QRectF all(0, 0, g.w, g.h);
    PaintFloorArea(p, all);
    p.save();
    p.setClipPath(g.inside, Qt::IntersectClip);
    switch (room) {
    case 0:
        CarpetFloor(p, all, pal::carpetBlue.lighter(125), 30);
        break;
    case 1:
        GridFloor(p, all, QColor(196, 200, 196), QColor(176, 180, 176), 32);
        break;
    case 2:
        TiledFloor(p, all, QColor(246, 246, 240), QColor(176, 216, 232), 16);
        break;
    case 3:
        Parquet(p, all, QColor(196, 142, 86));
        break;
    case 4:
        CarpetFloor(p, all, QColor(70, 150, 140), 36);
        break;
    case 5:
        GridFloor(p, all, QColor(120, 128, 140), QColor(90, 96, 106), 32);
        break;
    case 6:
        CarpetFloor(p, all, QColor(170, 60, 70), 96);
        break;
    default:
        Parquet(p, all, QColor(224, 184, 130));
        break;
    }
    // A soft dark fringe under the walls gives the floor depth.
    QPainterPathStroker fringe;
    // The 20 px fringe is centred on the wall line. The clip removes its outer half and the wall
    // hides the next 5 px, so a 5 px translucent band remains on the floor.
    fringe.setWidth(kWallWidth + 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 30, 40));
    p.drawPath(fringe.createStroke(g.outline));
    switch (room) {
    case 0:
        OfficeRoom(p, g);
        break;
    case 1:
        ArchiveRoom(p, g);
        break;
    case 2:
        KitchenRoom(p, g);
        break;
    case 3:
        DirectorRoom(p, g);
        break;
    case 4:
        MeetingRoom(p, g);
        break;
    case 5:
        ServerRoom(p, g);
        break;
    case 6:
        ChamberRoom(p, g);
        break;
    default:
        LoungeRoom(p, g);
        break;
    }
    // Lifting the clip lets the threshold, walls and door reach over the floor's edge.
    p.restore();
    Threshold(p, g);
    RoomWalls(p, g);
    SlidingDoor(p, g);
}

} // namespace

// A room's codes run from its stamp's origin with ten per row, so origin + 23 is column 3, row 2.
// When RoomOfCode gives a negative room, nothing is drawn. Otherwise the whole room picture is
// painted, clipped to one cell and shifted by (-col, -row) cells so that this cell lands at (0,0).
void PaintRoomCell(QPainter& p, int code) {
    const int room = RoomOfCode(code);
    if (room < 0)
        return;
    const RoomStamp& s = kRoomStamps[room];
    const int col = (code - s.origin) % 10;
    const int row = (code - s.origin) / 10;
    if (RoomStampCode(room, col, row) != code)
        return; // the hole under the bottle spot: plain floor
    p.save();
    p.setClipRect(QRectF(0, 0, kCell, kCell), Qt::IntersectClip);
    p.translate(-col * kCell, -row * kCell);
    PaintRoom(p, room);
    p.restore();
}

} // namespace kelmot::art::detail
