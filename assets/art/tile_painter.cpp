#include "assets/art/tile_painter.h"

#include "assets/art/style.h"
#include "assets/art/tile_parts.h"
#include "common/tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace kelmot::art {

namespace detail {

void PaintFloorArea(QPainter& p, const QRectF& area) {
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const int x0 = int(std::floor(area.left() / kCell)) * kCell;
    const int y0 = int(std::floor(area.top() / kCell)) * kCell;
    for (int y = y0; y < area.bottom(); y += kCell) {
        for (int x = x0; x < area.right(); x += kCell) {
            // Large light tiles with a faint sheen from the top left and thin grout lines
            // along their top and left edges, so a run of tiles shows an even grid.
            const QRectF tile(x, y, kCell, kCell);
            QLinearGradient g(tile.topLeft(), tile.bottomRight());
            g.setColorAt(0.0, pal::floorTile.lighter(104));
            g.setColorAt(1.0, pal::floorTile.darker(103));
            p.fillRect(tile, g);
            p.fillRect(QRectF(x, y, kCell, 1), pal::floorGrout);
            p.fillRect(QRectF(x, y, 1, kCell), pal::floorGrout);
            p.fillRect(QRectF(x + 1, y + 1, kCell - 1, 1), pal::floorTile.lighter(106));
            p.fillRect(QRectF(x + 1, y + 1, 1, kCell - 1), pal::floorTile.lighter(106));
            // A few faint flecks of the terrazzo.
            Dice dice(7);
            for (int i = 0; i < 9; ++i) {
                const qreal fx = x + dice.Range(5, 59);
                const qreal fy = y + dice.Range(5, 59);
                const QColor fleck = (i % 3 == 0) ? pal::floorGrout : pal::floorTile.darker(108);
                p.setBrush(fleck);
                p.drawEllipse(QPointF(fx, fy), 1.1, 0.9);
            }
        }
    }
    p.restore();
}

namespace {

// Wall geometry: a band 30 pixels wide through the middle of the cell; arms run past the
// cell's edges so that shading and outlines meet the neighbouring piece without a seam.
constexpr qreal kBandLow = 17;
constexpr qreal kBandHigh = 47;
constexpr qreal kReach = 12; // how far an arm runs past the cell

} // namespace

QPainterPath WallShape(unsigned joins) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (joins == 0) {
        path.addRoundedRect(QRectF(14, 14, 36, 36), 7, 7);
        return path;
    }
    path.addRoundedRect(QRectF(kBandLow, kBandLow, kBandHigh - kBandLow, kBandHigh - kBandLow), 6, 6);
    const qreal mid = (kBandLow + kBandHigh) / 2;
    if (joins & JoinWest)
        path.addRect(QRectF(-kReach, kBandLow, mid + kReach, kBandHigh - kBandLow));
    if (joins & JoinEast)
        path.addRect(QRectF(mid, kBandLow, kCell + kReach - mid, kBandHigh - kBandLow));
    if (joins & JoinNorth)
        path.addRect(QRectF(kBandLow, -kReach, kBandHigh - kBandLow, mid + kReach));
    if (joins & JoinSouth)
        path.addRect(QRectF(kBandLow, mid, kBandHigh - kBandLow, kCell + kReach - mid));
    return path.simplified();
}

namespace {

void PaintCrack(QPainter& p, bool horizontal) {
    QPainterPath crack;
    const QPointF pts[] = {{22, 20}, {27, 27}, {25, 31}, {32, 36}, {30, 40}, {37, 44}};
    for (int i = 0; i < 6; ++i) {
        const QPointF q =
            horizontal ? pts[i] + QPointF(3, 0) : QPointF(pts[i].y(), pts[i].x()) + QPointF(0, 3);
        if (i == 0)
            crack.moveTo(q);
        else
            crack.lineTo(q);
    }
    QPainterPath branch;
    branch.moveTo(horizontal ? QPointF(28, 31) : QPointF(31, 28));
    branch.lineTo(horizontal ? QPointF(36, 29) : QPointF(29, 36));
    p.save();
    QPen light(pal::wallLight, 1.4);
    light.setCapStyle(Qt::RoundCap);
    p.setPen(light);
    p.drawPath(crack.translated(1, 1));
    QPen dark(pal::outline, 1.6);
    dark.setCapStyle(Qt::RoundCap);
    dark.setJoinStyle(Qt::RoundJoin);
    p.setPen(dark);
    p.drawPath(crack);
    p.setPen(QPen(pal::outline, 1.0));
    p.drawPath(branch);
    // A little plaster dust at the foot of the crack.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::wallDark);
    p.drawEllipse(horizontal ? QRectF(38, 40, 4, 3) : QRectF(40, 38, 3, 4));
    p.restore();
}

void PaintPictureOnWall(QPainter& p, bool horizontal) {
    // A framed landscape hangs on the wall's lit side and stands out over the band.
    const QRectF frame = horizontal ? QRectF(20, 24, 24, 28) : QRectF(24, 20, 28, 24);
    CastShadow(p, [&] {
        QPainterPath s;
        s.addRect(frame);
        return s;
    }());
    ShadedRect(p, frame, pal::gold, 1.5, 30);
    const QRectF canvas = frame.adjusted(4, 4, -4, -4);
    QLinearGradient sky(canvas.topLeft(), canvas.bottomLeft());
    sky.setColorAt(0, QColor(140, 200, 250));
    sky.setColorAt(1, QColor(210, 236, 255));
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(canvas, sky);
    QPainterPath hill;
    hill.moveTo(canvas.bottomLeft());
    hill.quadTo(canvas.center() + QPointF(-4, -2), QPointF(canvas.right(), canvas.center().y() + 3));
    hill.lineTo(canvas.bottomRight());
    hill.closeSubpath();
    p.setBrush(pal::leaf);
    p.drawPath(hill);
    p.setBrush(pal::gold.lighter(110));
    p.drawEllipse(QPointF(canvas.right() - 4, canvas.top() + 4), 2.4, 2.4);
    p.setPen(QPen(pal::outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(canvas);
    p.restore();
}

void PaintWindowInWall(QPainter& p, bool horizontal) {
    const QRectF pane = horizontal ? QRectF(14, 23, 36, 18) : QRectF(23, 14, 18, 36);
    p.save();
    QLinearGradient g(pane.topLeft(), pane.bottomRight());
    g.setColorAt(0, pal::glass.lighter(118));
    g.setColorAt(1, pal::glass.darker(115));
    p.setPen(OutlinePen(1.6));
    p.setBrush(g);
    p.drawRect(pane);
    // Frame bars and two bright reflections on the glass.
    p.setPen(QPen(pal::plaster, 2.2));
    if (horizontal)
        p.drawLine(QPointF(32, pane.top() + 1), QPointF(32, pane.bottom() - 1));
    else
        p.drawLine(QPointF(pane.left() + 1, 32), QPointF(pane.right() - 1, 32));
    p.setClipRect(pane.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.5));
    p.drawLine(pane.topLeft() + QPointF(4, 12), pane.topLeft() + QPointF(14, 2));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.drawLine(pane.topLeft() + QPointF(9, 14), pane.topLeft() + QPointF(20, 3));
    p.restore();
    p.save();
    p.setPen(QPen(pal::plaster, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pane.adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setPen(OutlinePen(1.0));
    p.drawRect(pane.adjusted(-2.5, -2.5, 2.5, 2.5));
    p.restore();
}

} // namespace

void PaintWallPiece(QPainter& p, int code) {
    const unsigned joins = WallJoins(code);
    const QPainterPath shape = WallShape(joins);
    p.save();
    p.setClipRect(QRectF(0, 0, kCell, kCell), Qt::IntersectClip);
    CastShadow(p, shape, kWallShadowOffset);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::wallTop);
    p.drawPath(shape);
    Bevel(p, shape, 3, pal::wallLight, pal::wallDark);
    // A thin cap line along the middle of every arm gives the wall its masonry look.
    p.setPen(QPen(pal::wallTop.lighter(112), 1));
    const qreal mid = 32;
    if (joins & JoinWest)
        p.drawLine(QPointF(-kReach, mid), QPointF(mid, mid));
    if (joins & JoinEast)
        p.drawLine(QPointF(mid, mid), QPointF(kCell + kReach, mid));
    if (joins & JoinNorth)
        p.drawLine(QPointF(mid, -kReach), QPointF(mid, mid));
    if (joins & JoinSouth)
        p.drawLine(QPointF(mid, mid), QPointF(mid, kCell + kReach));
    if (joins == 0) {
        // The pillar: a stone cap in the middle.
        ShadedRect(p, QRectF(22, 22, 20, 20), pal::wallLight, 4, 25);
    }
    p.setPen(OutlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    const bool horizontal = IsStraightWestEast(code);
    const int look = horizontal ? code - 1 : (IsStraightNorthSouth(code) ? code - 5 : 0);
    if (look == 1)
        PaintCrack(p, horizontal);
    else if (look == kWallPictureLook)
        PaintPictureOnWall(p, horizontal);
    else if (look == 3)
        PaintWindowInWall(p, horizontal);
    p.restore();
}

} // namespace detail

void PaintTile(QPainter& p, int code) {
    p.save();
    PrepareAntialiased(p);
    p.setClipRect(QRectF(0, 0, kCell, kCell), Qt::IntersectClip);
    detail::PaintFloorArea(p, QRectF(0, 0, kCell, kCell));
    if (IsWallCode(code))
        detail::PaintWallPiece(p, code);
    else if (code >= TileChair && code <= TilePuddle)
        detail::PaintFurniture(p, code);
    else if (code == TileToilet)
        detail::PaintToilet(p, -1);
    else if (code > TileToilet && code <= TileFlushLast)
        detail::PaintToilet(p, code - TileHeroStart);
    else if (code == TileBottle || code == TileBottlePlaced || (code >= TileMoney && code <= TileExit))
        detail::PaintItem(p, code);
    else if (RoomOfCode(code) >= 0)
        detail::PaintRoomCell(p, code);
    p.restore();
}

QImage OutsideImage(int variant) {
    static const QColor kGround(40, 44, 58); // the joints between the setts
    static const QColor kSett(66, 72, 90);   // a sett under the night sky
    QImage image(kCell, kCell, QImage::Format_RGB32);
    image.fill(kGround);
    {
        QPainter p(&image);
        PrepareAntialiased(p);
        p.setPen(Qt::NoPen);
        detail::Dice dice(31u + unsigned(variant) * 17u);
        // Setts of 16 x 16 in courses, every other course shifted by half a sett. Both frames
        // lay them alike, so the courses run on unbroken from cell to cell and into the edges
        // along the walls; only the stones' tints differ.
        for (int row = 0; row < 4; ++row) {
            const int shift = row % 2 == 0 ? 0 : 8;
            for (int col = -1; col < 4; ++col) {
                const QRectF sett(col * 16 + shift + 1.0, row * 16 + 1.0, 14.0, 14.0);
                const int tint = int(dice.Range(-8, 8));
                const QColor base(kSett.red() + tint, kSett.green() + tint, kSett.blue() + tint);
                QLinearGradient g(sett.topLeft(), sett.bottomRight());
                g.setColorAt(0.0, base.lighter(118));
                g.setColorAt(1.0, base.darker(112));
                p.setBrush(g);
                p.drawRoundedRect(sett, 3.5, 3.5);
            }
        }
        // A cold glint of a street lamp on a few setts.
        for (int i = 0; i < 3; ++i) {
            p.setBrush(QColor(150, 170, 210, 60));
            p.drawEllipse(QPointF(dice.Range(6, 58), dice.Range(6, 58)), 2.2, 1.4);
        }
    }
    ScrubKeyColour(image);
    return image;
}

QImage WallEdgeImage(int quarter, unsigned joins) {
    const bool east = (quarter & 1) != 0;
    const bool south = quarter >= QuarterSouthWest;
    const unsigned sides = (south ? JoinSouth : JoinNorth) | (east ? JoinEast : JoinWest);
    // The arms on the far sides keep the middle of the piece square there; they never reach
    // into this quarter, nor do their shadows where the wall does not cover them.
    const unsigned far = (south ? JoinNorth : JoinSouth) | (east ? JoinWest : JoinEast);
    const QPainterPath shape = detail::WallShape((joins & sides) | far);
    QImage image = OutsideImage(0);
    {
        // The wall's shadow and outline fall on the pavement as they fall on the floor inside.
        QPainter p(&image);
        PrepareAntialiased(p);
        p.setClipRect(QRectF(0, 0, kCell, kCell));
        CastShadow(p, shape, detail::kWallShadowOffset);
        p.setPen(OutlinePen());
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    ScrubKeyColour(image);
    {
        // Every pixel whose middle lies in the wall is the key: the wall piece shows there.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kKeyRgb));
        p.drawPath(shape);
    }
    return image.copy(east ? kWallQuarterSize : 0, south ? kWallQuarterSize : 0, kWallQuarterSize,
                      kWallQuarterSize);
}

QImage TileImage(int code) {
    QImage image(kCell, kCell, QImage::Format_RGB32);
    image.fill(pal::floorTile);
    {
        QPainter p(&image);
        PaintTile(p, code);
    }
    ScrubKeyColour(image);
    return image;
}

} // namespace kelmot::art
