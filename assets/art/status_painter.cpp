// The status display: a dark panel with two grooves and two edge scales, and four
// markers that slide along them like the needles of progress bars.
//
// Screen rows (the strip lies at y 16..47):
//   0..15  money coin above the panel, pointing down at its top scale
//   16..31 life heart in the upper groove
//   32..47 teleport spark in the lower groove
//   48..63 bottle below the panel, pointing up at its bottom scale
#include "assets/art/actor_painter.h"
#include "assets/art/figure.h"
#include "assets/art/style.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kelmot::art {

namespace {

// Every marker draws its outline with the shared outline colour.
QColor Ink() {
    return pal::outline;
}
// Every marker is centred on this x so that needles and symbols line up in the same column.
constexpr double kMarkerCentreX = 16.0;

// Non-premultiplied ARGB32, a format ScrubKeyColour takes without converting.
QImage Transparent(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A capsule whose corner radius is half its height, darker at the top than at the bottom.
void Groove(QPainter& p, const QRectF& r, const QColor& tint) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, tint.darker(260));
    g.setColorAt(1.0, tint.darker(160));
    p.setPen(QPen(QColor(10, 12, 18), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    // Notches every 16 pixels: one per life or teleport in reserve.
    p.setPen(QPen(tint.darker(110), 1.0));
    // Notches sit at x = 16, 32, … while x stays more than 4 pixels left of the groove's right
    // end. The +0.5 centres each 1-pixel line on a pixel column.
    for (double x = 16.0; x < r.right() - 4.0; x += 16.0) {
        p.drawLine(QPointF(x + 0.5, r.top() + 3.0), QPointF(x + 0.5, r.bottom() - 3.0));
    }
}

// This draws 21 ticks at x = 16.5, 32.5, … 336.5. Ticks i = 0, 4, … 20 are 3 pixels long (six long
// ticks) and the rest are 1.5 pixels.
void Scale(QPainter& p, double y, double dir, const QColor& colour) {
    // Ticks along an edge of the panel; every fourth is long. dir +1 points down, -1 up.
    p.setPen(QPen(colour, 1.0));
    for (int i = 0; i <= 20; ++i) {
        const double x = 16.0 + 16.0 * i + 0.5;
        const double len = i % 4 == 0 ? 3.0 : 1.5;
        p.drawLine(QPointF(x, y), QPointF(x, y + dir * len));
    }
}

// A triangle with its point at tip and its 8-pixel base 5 pixels behind it, against dir: with dir
// +1 the base sits above and the needle points down.
void Needle(QPainter& p, QPointF tip, double dir, const QColor& colour) {
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-4.0, -dir * 5.0));
    arrow.lineTo(tip + QPointF(4.0, -dir * 5.0));
    arrow.closeSubpath();
    p.setPen(QPen(Ink(), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(arrow);
}

void MoneyMarker(QPainter& p) {
    // The needle is drawn first so the coin (y 0.5 to 15.5) covers its base at y 14. Only the tip
    // from 15.5 down to 19 stays visible.
    Needle(p, QPointF(kMarkerCentreX, 19.0), 1.0, QColor(250, 206, 60));
    const QRectF coin(kMarkerCentreX - 7.5, 0.5, 15.0, 15.0);
    QRadialGradient g(coin.center() + QPointF(-3, -3), 10.0);
    g.setColorAt(0.0, QColor(255, 244, 170));
    g.setColorAt(0.6, QColor(240, 186, 40));
    g.setColorAt(1.0, QColor(176, 120, 20));
    p.setPen(QPen(Ink(), 1.5));
    p.setBrush(g);
    p.drawEllipse(coin);
    p.setPen(QPen(QColor(170, 112, 16), 1.2));
    p.setBrush(Qt::NoBrush);
    // A thin inner ring inset 3 pixels gives the coin its rim.
    p.drawEllipse(coin.adjusted(3.0, 3.0, -3.0, -3.0));
    // An embossed "K" for the koruna.
    p.setPen(QPen(QColor(150, 96, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = coin.center();
    p.drawLine(c + QPointF(-2.0, -3.5), c + QPointF(-2.0, 3.5));
    p.drawLine(c + QPointF(-2.0, 0.5), c + QPointF(2.5, -3.5));
    p.drawLine(c + QPointF(-1.0, -0.5), c + QPointF(2.5, 3.5));
}

// Four cubic curves form a heart mirrored about cx, from the dip at top + 3 down to the point at
// top + 12.
void LifeMarker(QPainter& p) {
    const double cx = kMarkerCentreX, top = 3.5;
    QPainterPath heart;
    heart.moveTo(cx, top + 3.0);
    heart.cubicTo(cx - 2.0, top - 1.5, cx - 8.5, top - 0.5, cx - 7.5, top + 4.5);
    heart.cubicTo(cx - 7.0, top + 7.5, cx - 2.5, top + 9.5, cx, top + 12.0);
    heart.cubicTo(cx + 2.5, top + 9.5, cx + 7.0, top + 7.5, cx + 7.5, top + 4.5);
    heart.cubicTo(cx + 8.5, top - 0.5, cx + 2.0, top - 1.5, cx, top + 3.0);
    QRadialGradient g(QPointF(cx - 3.0, top + 2.0), 11.0);
    g.setColorAt(0.0, QColor(255, 150, 140));
    g.setColorAt(0.5, QColor(226, 40, 48));
    g.setColorAt(1.0, QColor(140, 16, 30));
    p.setPen(QPen(Ink(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(heart);
}

// The orb has radius 6.5 around y 8, so it spans y 1.5 to 14.5; the bolt is drawn over it.
void TeleportMarker(QPainter& p) {
    const QPointF c(kMarkerCentreX, 8.0);
    QRadialGradient g(c + QPointF(-2, -2), 9.0);
    g.setColorAt(0.0, QColor(240, 255, 255));
    g.setColorAt(0.45, QColor(70, 210, 250));
    g.setColorAt(1.0, QColor(20, 90, 170));
    p.setPen(QPen(Ink(), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, 6.5, 6.5);
    // A small lightning bolt through the orb.
    QPainterPath bolt;
    bolt.moveTo(c + QPointF(1.5, -5.0));
    bolt.lineTo(c + QPointF(-2.5, 0.8));
    bolt.lineTo(c + QPointF(0.2, 0.8));
    bolt.lineTo(c + QPointF(-1.5, 5.0));
    bolt.lineTo(c + QPointF(2.8, -1.0));
    bolt.lineTo(c + QPointF(0.2, -1.0));
    bolt.closeSubpath();
    p.setPen(QPen(QColor(20, 60, 110), 0.8));
    p.setBrush(QColor(255, 250, 200));
    p.drawPath(bolt);
}

void BottleMarker(QPainter& p) {
    // The needle points up with its tip at y 0.5 and its base at y 5.5, above the bottle drawn
    // after it.
    Needle(p, QPointF(kMarkerCentreX, 0.5), -1.0, QColor(90, 200, 80));
    DrawKelmotovka(p, QPointF(kMarkerCentreX, 22.0), 16.0, 1.3);
}

} // namespace

void PaintStatusStrip(QPainter& p) {
    // The strip is painted into its own transparent image first, so ScrubKeyColour can change its
    // pixels before it reaches p.
    QImage image = Transparent(kStatusStripWidth, kStatusStripHeight);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing, true);
        // The 1-pixel inset keeps the 2-pixel outline inside the image.
        const QRectF panel(1.0, 1.0, kStatusStripWidth - 2.0, kStatusStripHeight - 2.0);
        QLinearGradient g(panel.topLeft(), panel.bottomLeft());
        g.setColorAt(0.0, QColor(70, 84, 110));
        g.setColorAt(0.5, QColor(38, 46, 64));
        g.setColorAt(1.0, QColor(26, 30, 44));
        q.setPen(QPen(Ink(), 2.0));
        q.setBrush(g);
        q.drawRoundedRect(panel, 6.0, 6.0);
        // The two grooves sit at y 3.5 and 17.5, each 11 high. The scales come last: one hangs
        // down from y 1.5 and one rises from y 30.5.
        Groove(q, QRectF(4.0, 3.5, kStatusStripWidth - 8.0, 11.0), QColor(226, 60, 70));
        Groove(q, QRectF(4.0, 17.5, kStatusStripWidth - 8.0, 11.0), QColor(70, 200, 240));
        Scale(q, 1.5, 1.0, QColor(250, 206, 60));
        Scale(q, 30.5, -1.0, QColor(110, 214, 90));
    }
    // After this call no painted colour can read as the key once the strip goes into the sheet.
    ScrubKeyColour(image);
    p.drawImage(QPointF(0, 0), image);
}

void PaintMarker(QPainter& p, int sprite) {
    QImage image = Transparent(kMarkerSize, kMarkerSize);
    {
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing, true);
        // The cases are the sprite numbers PaintSheet passes; any other number leaves the image
        // empty.
        switch (sprite) {
        case 5:
            MoneyMarker(q);
            break;
        case 6:
            TeleportMarker(q);
            break;
        case 7:
            LifeMarker(q);
            break;
        case 9:
            BottleMarker(q);
            break;
        default:
            break;
        }
    }
    ScrubKeyColour(image);
    p.drawImage(QPointF(0, 0), image);
}

void PaintFigure(QPainter& p, int digit) {
    // Hard edges: soft ones would be laid over the floor colour and glow on the dark strip.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath path;
    const QFont font = ArtFont(14, true);
    const QString text = QString::number(digit);
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centres the glyphs on (6, 8), the middle of the 12 by 16 cell PaintSheet gives each digit.
    path.translate(6.0 - box.center().x(), 8.0 - box.center().y());
    // The 3-pixel stroke goes first, and the fill then covers its inner half, so about 1.5 pixels
    // of outline show outside each glyph.
    p.setPen(QPen(Ink(), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    p.drawPath(path);
}

} // namespace kelmot::art
