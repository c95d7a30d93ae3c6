#include "assets/art/icon_painter.h"

#include "assets/art/figure.h"
#include "assets/art/style.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kelmot::art {

QImage PaintHeroIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const double line = std::max(1.0, s / 48.0);

    // A rounded floor tile with the house outline.
    const QRectF tile(line / 2, line / 2, s - line, s - line);
    QPainterPath round;
    round.addRoundedRect(tile, s * 0.18, s * 0.18);
    p.setPen(QPen(pal::outline, line));
    p.setBrush(pal::floorTile);
    p.drawPath(round);
    if (size >= 32) {
        // The grout of four floor slabs, inside the tile.
        p.save();
        p.setClipPath(round);
        p.setPen(QPen(pal::floorGrout, line));
        p.drawLine(QPointF(s / 2, 0), QPointF(s / 2, s));
        p.drawLine(QPointF(0, s / 2), QPointF(s, s / 2));
        p.restore();
    }

    // The hero walking down towards the viewer with a bottle; a man is 30 units across at
    // scale 1, the icon gives him about three quarters of the tile.
    FigurePose pose;
    pose.kind = FigureKind::Hero;
    pose.heading = 180.0;
    pose.stride = 0.5;
    pose.bottleInHand = size >= 32;
    DrawFigure(p, QPointF(s / 2, s / 2), s * 0.74 / 30.0, pose, std::max(1.0, s / 40.0));
    p.end();
    return image;
}

} // namespace kelmot::art
