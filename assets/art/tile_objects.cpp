// Furniture, items and the toilet: the single-cell tiles that stand on the office floor.
#include "assets/art/style.h"
#include "assets/art/tile_parts.h"
#include "common/tiles.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelmot::art::detail {

namespace {

// Wraps a rounded rectangle in a path because CastShadow takes a path, not a rectangle; callers
// pass the same rectangle and radius they then hand to ShadedRect, so shadow and body share one
// outline.
QPainterPath RoundedRectPath(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The ellipse counterpart of RoundedRectPath, used where CastShadow needs the outline of a round
// body.
QPainterPath EllipsePath(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

// Painted in layers from the bottom up: shadow, lit top, grain, inlay, paper sheet, then the mug,
// so each later layer covers the one before it. The top spans x 8..56 and y 10..54 of the 64-pixel
// cell.
void PaintTable(QPainter& p) {
    const QRectF top(8, 10, 48, 44);
    CastShadow(p, RoundedRectPath(top, 6), QPointF(4, 5));
    ShadedRect(p, top, pal::wood, 6, 18);
    // Wood grain and a lighter inlay border.
    p.save();
    p.setPen(QPen(pal::woodDark, 1));
    // Four grain strokes at y = 18, 27, 36 and 45, each a gentle S-curve from x 13 to 51, so every
    // stroke stays inside the top's 8..56 width.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 18 + i * 9;
        QPainterPath grain;
        grain.moveTo(13, y);
        grain.cubicTo(25, y - 3, 38, y + 3, 51, y - 1);
        p.drawPath(grain);
    }
    // The inlay sits 3 px inside the edge with radius 4, so it follows the top's radius-6 corners
    // at an even distance.
    p.setPen(QPen(pal::wood.lighter(125), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(top.adjusted(3, 3, -3, -3), 4, 4);
    p.restore();
    PaintPaperSheet(p, QPointF(24, 30), -12, 0.9);
    // A coffee mug.
    ShadedEllipse(p, QRectF(37, 31, 12, 12), pal::white, 10);
    // The coffee disc is inset 2.5 px from the 12-px mug, leaving a 7-px disc. The handle arc
    // starts at -90° and spans 180° (Qt counts in sixteenths of a degree), which gives the right
    // half-ring on a rectangle straddling the mug's right edge at x 49.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 64, 34));
    p.drawEllipse(QRectF(39.5, 33.5, 7, 7));
    p.setPen(OutlinePen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(46, 33, 6, 7), -90 * 16, 180 * 16);
    p.restore();
}

void PaintCrate(QPainter& p) {
    const QRectF box(8, 8, 48, 48);
    CastShadow(p, RoundedRectPath(box, 2), QPointF(4, 5));
    ShadedRect(p, box, QColor(214, 160, 92), 2, 16);
    p.save();
    // Planks of the lid.
    p.setPen(QPen(pal::woodDark, 1.2));
    // Lines for i = 1..3 fall at y = 20, 32 and 44, which splits the 48-px box into four planks 12
    // px wide.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(box.left() + 2, box.top() + i * 12), QPointF(box.right() - 2, box.top() + i * 12));
    // Frame battens and the cross brace.
    const QColor batten(170, 112, 58);
    // The brace is stroked twice: first 8 px dark, then 5.5 px in the batten colour along the same
    // line. That leaves about 1.25 px of dark on each side, an outline for a plain line. Flat caps
    // keep the ends from poking past the corners.
    p.setPen(QPen(pal::outline, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13, 13), QPointF(51, 51));
    p.setPen(QPen(batten, 5.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13, 13), QPointF(51, 51));
    // The battens are drawn after the brace, so they cover its ends at the top and at the bottom.
    p.setPen(OutlinePen(1.5));
    p.setBrush(batten);
    p.drawRect(QRectF(10, 10, 44, 6));
    p.drawRect(QRectF(10, 48, 44, 6));
    // Nails.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::steelDark);
    // Nails sit at three x positions along the centre line of each batten: y 13 is the middle of
    // 10..16, and y 51 the middle of 48..54.
    for (qreal x : {14.0, 32.0, 50.0}) {
        p.drawEllipse(QPointF(x, 13), 1.2, 1.2);
        p.drawEllipse(QPointF(x, 51), 1.2, 1.2);
    }
    p.restore();
    // A stencilled "fragile" arrow on the lid.
    p.save();
    // The pen is semi-transparent (alpha 160), so the stencil blends into the lid rather than
    // sitting on it.
    p.setPen(QPen(QColor(120, 50, 30, 160), 2));
    p.drawLine(QPointF(42, 24), QPointF(42, 38));
    p.drawLine(QPointF(38, 28), QPointF(42, 24));
    p.drawLine(QPointF(46, 28), QPointF(42, 24));
    p.restore();
}

void PaintFlowerpot(QPainter& p) {
    const QRectF pot(14, 14, 36, 36);
    // The shadow ellipse is widened by 4 px on every side (10..54), closer to the plant's reach
    // than to the pot's 14..50: PaintPlant with radius 24 round (32, 32) reaches 8..56.
    CastShadow(p, EllipsePath(pot.adjusted(-4, -4, 4, 4)), QPointF(5, 6));
    ShadedEllipse(p, pot, pal::terracotta, 25);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 64, 40));
    // The soil disc is inset 4 px, leaving the terracotta rim visible all round.
    p.drawEllipse(pot.adjusted(4, 4, -4, -4));
    p.restore();
    PaintPlant(p, QPointF(32, 32), 24);
}

void PaintBinRound(QPainter& p) {
    // A round steel bin seen from above: a broad bright lip, the dark inside with its near
    // wall in shadow, and crumpled paper heaped up to the rim, one sheet over the edge.
    const QRectF rim(9, 9, 46, 46);
    CastShadow(p, EllipsePath(rim), QPointF(4, 5));
    ShadedEllipse(p, rim, pal::metal.lighter(112), 34);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 60° and spans 110°, to 170°. Qt measures from three o'clock,
    // counterclockwise, so the highlight lies on the upper-left part of the lip, facing the light.
    p.drawArc(rim.adjusted(2.5, 2.5, -2.5, -2.5), 60 * 16, 110 * 16);
    const QRectF opening = rim.adjusted(6, 6, -6, -6);
    // The opening is 34 px wide (radius 17). The gradient reaches 22 px from a centre moved up and
    // left, so the bottom-right inner wall gets the darkest stops.
    QRadialGradient inside(opening.center() + QPointF(-5, -6), 22);
    inside.setColorAt(0, QColor(78, 84, 96));
    inside.setColorAt(0.7, QColor(40, 42, 52));
    inside.setColorAt(1, QColor(22, 22, 30));
    p.setPen(OutlinePen(1.5));
    p.setBrush(inside);
    p.drawEllipse(opening);
    p.restore();
    // Crumpled paper: irregular white balls with creases, and a flat sheet hanging out.
    Dice dice(27);
    p.save();
    // The sheet is drawn in its own turned frame round (40, 14), over the top-right of the rim. It
    // comes before the balls, so any ball that reaches it covers it.
    p.translate(40, 14);
    p.rotate(24);
    QPainterPath sheet;
    sheet.moveTo(-7, -2);
    sheet.lineTo(7, -4);
    sheet.lineTo(8, 12);
    sheet.lineTo(-6, 13);
    sheet.closeSubpath();
    p.setPen(OutlinePen(1.2));
    p.setBrush(QColor(252, 250, 236));
    p.drawPath(sheet);
    p.setPen(QPen(QColor(120, 140, 190), 0.9));
    // Three ruled lines, 3 px apart, each tilted very slightly across the sheet.
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(-4, 2 + 3 * k), QPointF(5, 1.5 + 3 * k));
    p.restore();
    // Values from dice are taken in loop order: per ball, one radius and then nine vertex factors.
    // Adding, removing or reordering a Range call shifts what every later ball gets.
    const QPointF balls[] = {{25, 29}, {37, 26}, {30, 39}, {41, 38}};
    for (const QPointF& c : balls) {
        const qreal r = dice.Range(5.5, 7.0);
        QPainterPath ball;
        // Nine vertices, 40° apart, each at the ball's radius times a factor from 0.82 to 1.08.
        // With r = 6, vertex radii fall between 4.92 and 6.48, which gives a lumpy crumpled
        // outline.
        for (int k = 0; k < 9; ++k) {
            const qreal a = k * 2 * std::numbers::pi / 9;
            const qreal rr = r * dice.Range(0.82, 1.08);
            const QPointF q = c + QPointF(rr * std::cos(a), rr * std::sin(a));
            if (k == 0)
                ball.moveTo(q);
            else
                ball.lineTo(q);
        }
        ball.closeSubpath();
        ShadedShape(p, ball, QColor(250, 248, 236), 18);
        p.save();
        p.setPen(QPen(QColor(150, 150, 140), 1.0));
        // The crease ends are multiples of r, so the three creases scale with each ball and stay
        // inside it.
        p.drawLine(c + QPointF(-r * 0.6, -r * 0.1), c + QPointF(r * 0.3, r * 0.5));
        p.drawLine(c + QPointF(-r * 0.1, r * 0.6), c + QPointF(r * 0.5, -r * 0.4));
        p.drawLine(c + QPointF(-r * 0.2, -r * 0.6), c + QPointF(r * 0.1, -r * 0.1));
        p.restore();
    }
}

void PaintBinSquare(QPainter& p) {
    // A square recycling bin with a green lid and a round opening.
    const QRectF body(11, 9, 42, 46);
    CastShadow(p, RoundedRectPath(body, 6), QPointF(4, 5));
    ShadedRect(p, body, QColor(60, 170, 120), 6, 25);
    // A lighter panel inset 4 px on the body reads as a raised lid with a rim round it.
    ShadedRect(p, body.adjusted(4, 4, -4, -4), QColor(80, 200, 140), 4, 20);
    p.save();
    p.setPen(OutlinePen(1.6));
    p.setBrush(QColor(28, 60, 46));
    p.drawEllipse(QRectF(22, 14, 20, 14));
    // Recycling arrows.
    p.setPen(QPen(pal::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF c(32, 42);
    // Three arrows, 120° apart from a 20° start. Each is a straight chord spanning 80° on a circle
    // of radius 7 round (32, 42). For i = 0 the chord runs from 20° to 100°.
    for (int i = 0; i < 3; ++i) {
        const qreal a = (i * 120 + 20) * std::numbers::pi / 180;
        const qreal b = a + 80 * std::numbers::pi / 180;
        const QPointF from = c + QPointF(std::cos(a), std::sin(a)) * 7;
        const QPointF to = c + QPointF(std::cos(b), std::sin(b)) * 7;
        p.drawLine(from, to);
        const QPointF dir = (to - from) / 4;
        // dir is a quarter of the chord. The head stroke goes from the tip back by dir and then
        // sideways by dir turned 90°, giving one barb on the inner side.
        p.drawLine(to, to - dir + QPointF(-dir.y(), dir.x()));
    }
    p.restore();
}

// Four cubic segments close back at (12, 30). No CastShadow is called, so the water lies flat on
// the floor.
void PaintPuddle(QPainter& p) {
    QPainterPath puddle;
    puddle.moveTo(12, 30);
    puddle.cubicTo(10, 14, 30, 8, 40, 14);
    puddle.cubicTo(50, 8, 58, 22, 52, 32);
    puddle.cubicTo(60, 44, 46, 56, 34, 50);
    puddle.cubicTo(24, 58, 8, 50, 12, 30);
    p.save();
    // The focal point (26, 24) lies up and left of the centre (34, 34), so the lightest stop leans
    // towards the light.
    QRadialGradient g(QPointF(34, 34), 28, QPointF(26, 24));
    g.setColorAt(0, QColor(150, 210, 255, 230));
    g.setColorAt(0.7, QColor(70, 150, 230, 220));
    g.setColorAt(1, QColor(40, 110, 200, 230));
    p.setBrush(g);
    p.setPen(QPen(QColor(30, 80, 150), 1.8));
    p.drawPath(puddle);
    // Ripples and gloss.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(36, 36), 8, 5);
    p.drawEllipse(QPointF(36, 36), 13, 8.5);
    p.restore();
    Gloss(p, QRectF(18, 18, 14, 9), 190);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 220, 220));
    // Two small drops detached from the puddle's edge, with no outline.
    p.drawEllipse(QPointF(56, 50), 3, 2.4);
    p.drawEllipse(QPointF(8, 50), 2.2, 1.8);
    p.restore();
}

void PaintSpot(QPainter& p) {
    // A bright ring with corner ticks on a soft glow: readable on any floor.
    p.save();
    QRadialGradient glow(QPointF(32, 34), 28);
    glow.setColorAt(0, QColor(255, 220, 120, 150));
    glow.setColorAt(1, QColor(255, 200, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(32, 34), 28, 28);
    // A dark 6-px ring lies under the 3.5-px dashed orange ring on the same circle, so the dark
    // shows in the dash gaps and along both edges.
    QPen edge(pal::outline, 6);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 34), 21, 21);
    QPen ring(pal::spotMark, 3.5, Qt::DashLine, Qt::FlatCap);
    // Dash lengths are in pen widths: 2.2 × 3.5 = 7.7-px dashes and 1.2 × 3.5 = 4.2-px gaps.
    ring.setDashPattern({2.2, 1.2});
    p.setPen(ring);
    p.drawEllipse(QPointF(32, 34), 21, 21);
    p.setPen(QPen(pal::spotMark, 3, Qt::SolidLine, Qt::RoundCap));
    // The ticks run at 45°, 135°, 225° and 315°, from radius 25 to 29. They start just past the
    // 6-px dark ring's outer edge at 21 + 3 = 24.
    for (int i = 0; i < 4; ++i) {
        const qreal a = (45 + 90 * i) * std::numbers::pi / 180;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(QPointF(32, 34) + d * 25, QPointF(32, 34) + d * 29);
    }
    p.restore();
}

void PaintMoney(QPainter& p) {
    // Two banknotes and a pile of coins.
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(30 + i * 3, 27 + i * 4);
        p.rotate(-18 + i * 24);
        const QRectF note(-20, -11, 40, 22);
        CastShadow(p, RoundedRectPath(note, 2), QPointF(2, 3));
        ShadedRect(p, note, pal::money, 2, 20);
        p.setPen(QPen(pal::money.darker(140), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(note.adjusted(3, 3, -3, -3));
        p.setBrush(pal::money.lighter(130));
        p.drawEllipse(QPointF(0, 0), 6, 6);
        p.setFont(ArtFont(8));
        p.setPen(pal::money.darker(170));
        p.drawText(QRectF(-6, -6, 12, 12), Qt::AlignCenter, QStringLiteral("K"));
        p.restore();
    }
    // Coins are drawn after the notes and in array order, each 16 px across with an embossed ring
    // of radius 5. Later coins overlap earlier ones.
    const QPointF coins[] = {{44, 46}, {36, 50}, {48, 38}};
    for (const QPointF& c : coins) {
        ShadedEllipse(p, QRectF(c.x() - 8, c.y() - 8, 16, 16), pal::gold, 30);
        p.save();
        p.setPen(QPen(pal::gold.darker(140), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 5, 5);
        p.restore();
    }
}

void PaintTeleportCharge(QPainter& p) {
    // A glowing violet energy orb in a steel cradle.
    p.save();
    // The halo comes first, before the cradle's shadow, and fades to fully transparent at radius
    // 30.
    QRadialGradient halo(QPointF(32, 32), 30);
    halo.setColorAt(0, QColor(200, 140, 255, 170));
    halo.setColorAt(1, QColor(160, 80, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(32, 32), 30, 30);
    p.restore();
    QPainterPath cradle;
    cradle.addEllipse(QRectF(12, 12, 40, 40));
    CastShadow(p, cradle, QPointF(3, 4));
    // The steel cradle is 40 px across and the orb is inset 5 px inside it, leaving a 5-px steel
    // ring.
    ShadedEllipse(p, QRectF(12, 12, 40, 40), pal::steelDark, 40);
    ShadedEllipse(p, QRectF(17, 17, 30, 30), pal::teleport, 40);
    p.save();
    // A swirl of light inside the orb.
    QConicalGradient swirl(QPointF(32, 32), 30);
    swirl.setColorAt(0, QColor(120, 240, 255, 220));
    swirl.setColorAt(0.5, QColor(120, 240, 255, 0));
    swirl.setColorAt(1, QColor(120, 240, 255, 220));
    p.setPen(QPen(QBrush(swirl), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two arcs of 260°, starting at 30° and 210° on circles of 20 and 12 px, are turned half a
    // turn from each other.
    p.drawArc(QRectF(22, 22, 20, 20), 30 * 16, 260 * 16);
    p.drawArc(QRectF(26, 26, 12, 12), 210 * 16, 260 * 16);
    p.setPen(QPen(pal::teleportGlow, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The lightning bolt.
    const QPointF bolt[] = {{34, 20}, {27, 33}, {33, 33}, {29, 44}, {38, 29}, {32, 29}, {36, 20}};
    p.setBrush(pal::white);
    // The seven-point bolt is filled white and rimmed with the teleportGlow pen set just above.
    p.drawPolygon(bolt, 7);
    p.restore();
    Gloss(p, QRectF(20, 19, 12, 8), 170);
}

void PaintLife(QPainter& p) {
    QPainterPath heart;
    // The outline is mirror-symmetric about x = 32 (control points 4↔60, 20↔44, 27↔37), running
    // from the tip at (32, 54) to the notch at (32, 20).
    heart.moveTo(32, 54);
    heart.cubicTo(4, 36, 6, 12, 20, 11);
    heart.cubicTo(27, 10, 31, 15, 32, 20);
    heart.cubicTo(33, 15, 37, 10, 44, 11);
    heart.cubicTo(58, 12, 60, 36, 32, 54);
    CastShadow(p, heart, QPointF(3, 4));
    p.save();
    p.setPen(OutlinePen());
    // The fill is a radial gradient spanning the heart's own bounding rectangle, so its highlight
    // scales with the shape.
    p.setBrush(LitRadial(heart.boundingRect(), pal::life, 30));
    p.drawPath(heart);
    p.restore();
    Gloss(p, QRectF(14, 15, 14, 10), 200);
    // The text rectangle is centred on x 32, the heart's axis, between y 20 and 42.
    OutlinedText(p, QRectF(20, 20, 24, 22), QStringLiteral("+1"), 14, pal::white, pal::life.darker(170), 1.2);
}

void PaintExit(QPainter& p) {
    // A green door in its frame, under a lit sign that sits on the frame's top.
    const QRectF frame(10, 19, 44, 44);
    // The frame spans y 19..63 and stops 1 px short of the cell's bottom. The sign drawn later
    // covers its top edge.
    ShadedRect(p, frame, pal::plaster, 2, 12);
    const QRectF door(15, 23, 34, 39);
    ShadedRect(p, door, pal::exitGreen, 1.5, 25);
    p.save();
    p.setPen(QPen(pal::exitGreen.darker(150), 1.2));
    p.setBrush(Qt::NoBrush);
    // Two recessed panels: the upper one at y 27..41 and the lower one at y 45..58, leaving a 4-px
    // rail between them on the door's 23..62 height.
    p.drawRect(door.adjusted(4, 4, -4, -21));
    p.drawRect(door.adjusted(4, 22, -4, -4));
    p.restore();
    ShadedEllipse(p, QRectF(41, 40, 5, 5), pal::gold, 30);
    // The sign: white letters on green across its whole width. At this size the font's own
    // accent is a faint speck, so the Ý gets a drawn accent, and the letters sit low enough in
    // the sign that it stands clear of the sign's edge.
    const QRectF sign(4, 1, 56, 20);
    // The sign spans x 4..60 and y 1..21 and is drawn after the frame, so it overlaps the frame's
    // top at y 19.
    ShadedRect(p, sign, QColor(20, 150, 70), 3, 20);
    QFont font = ArtFont(11, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    QPainterPath text;
    // addText puts the baseline at y 0, so the capitals lie above zero. boundingRect then measures
    // the real glyph outlines rather than font metrics.
    text.addText(0, 0, font, QStringLiteral("VYCHOD"));
    const QRectF caps = text.boundingRect();
    constexpr qreal kAccentGap = 1.2, kAccentHeight = 2.8;
    // The accent and capitals are centred as one block. The caps' bottom lands at the sign centre
    // (y 11) plus 0.3 plus half the block. With caps 8 px tall, block = 12, so the caps sit at
    // 9.3..17.3 and the accent reaches up to 5.3.
    const qreal block = caps.height() + kAccentGap + kAccentHeight;
    text.translate(sign.center().x() - caps.center().x(),
                   sign.center().y() + 0.3 + block / 2 - caps.bottom());
    const QFontMetricsF metrics(font);
    // Y is the second letter, so its middle is the text's left edge plus the advance of V plus
    // half the advance of Y.
    const qreal yMiddle = text.boundingRect().left() + metrics.horizontalAdvance(QStringLiteral("V")) +
                          metrics.horizontalAdvance(QStringLiteral("Y")) / 2;
    const qreal capsTop = text.boundingRect().top();
    QPainterPath acute;
    // The accent rises to the right, from 0.5 px above the gap to 0.6 px below the accent's full
    // height.
    acute.moveTo(yMiddle - 0.6, capsTop - kAccentGap - 0.5);
    acute.lineTo(yMiddle + 1.4, capsTop - kAccentGap - kAccentHeight + 0.6);
    QPainterPathStroker stroker;
    stroker.setWidth(1.7);
    stroker.setCapStyle(Qt::RoundCap);
    // The stroked accent is merged into the text path, so both the shadow and the white fill below
    // include it in one fill each.
    text = text.united(stroker.createStroke(acute));
    // An outline would swallow the thin strokes: a dark drop shadow sets the letters off.
    p.fillPath(text.translated(0.8, 0.9), QColor(10, 70, 30));
    p.fillPath(text, pal::white);
}

} // namespace

void PaintOfficeChair(QPainter& p, QPointF centre, qreal angleDeg, const QColor& fabric, qreal scale) {
    // Seen from above: the back at the top (angle 0), armrests on the sides, the seat round.
    p.save();
    p.translate(centre);
    p.rotate(angleDeg);
    p.scale(scale, scale);
    QPainterPath all;
    // The shadow outline is the seat and back together, each slightly larger than the parts drawn:
    // seat 30 vs 28 px, back 11 vs 10 px tall.
    all.addEllipse(QRectF(-15, -12, 30, 30));
    all.addRoundedRect(QRectF(-16, -19, 32, 11), 5, 5);
    CastShadow(p, all, QPointF(3, 4));
    // The armrests (x -19..-12 and 12..19) go down before the seat (x -14..14), so the seat covers
    // their inner 2 px.
    ShadedRect(p, QRectF(-19, -6, 7, 20), pal::steelDark, 3, 30);
    ShadedRect(p, QRectF(12, -6, 7, 20), pal::steelDark, 3, 30);
    ShadedEllipse(p, QRectF(-14, -11, 28, 28), fabric, 25);
    p.save();
    p.setPen(QPen(fabric.darker(130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-9, -6, 18, 18));
    p.restore();
    // The back is drawn last and darker than the seat, so it lies over the seat's top edge.
    ShadedRect(p, QRectF(-16, -19, 32, 10), fabric.darker(115), 5, 25);
    p.restore();
}

void PaintPlant(QPainter& p, QPointF centre, qreal radius) {
    // Leaves radiating from the middle, darker underneath, each with a light midrib.
    p.save();
    p.translate(centre);
    const int leaves = 9;
    // Layer 0 has nine full-length dark leaves. Layer 1 has nine leaves at 0.7 length, lighter and
    // turned 20°, half the 40° spacing, so each lies between two outer leaves.
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < leaves; ++i) {
            const qreal angle = i * 360.0 / leaves + layer * 20;
            const qreal len = radius * (layer == 0 ? 1.0 : 0.7);
            p.save();
            p.rotate(angle);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            // Each leaf is a lens along +x, from the centre to len, at most about 0.28·len wide,
            // so rotate alone aims it.
            leaf.cubicTo(len * 0.35, -len * 0.28, len * 0.8, -len * 0.22, len, 0);
            leaf.cubicTo(len * 0.8, len * 0.22, len * 0.35, len * 0.28, 0, 0);
            const QColor c = layer == 0 ? pal::leafDark : pal::leaf;
            p.setPen(OutlinePen(1.2));
            p.setBrush(c);
            p.drawPath(leaf);
            p.setPen(QPen(c.lighter(140), 0.9));
            p.drawLine(QPointF(len * 0.12, 0), QPointF(len * 0.85, 0));
            p.restore();
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal::leaf.lighter(130));
    // A light dot of radius 0.12·radius covers the spot where all 18 leaf bases meet.
    p.drawEllipse(QPointF(0, 0), radius * 0.12, radius * 0.12);
    p.restore();
}

void PaintMonitor(QPainter& p, QPointF centre, qreal angleDeg, qreal scale) {
    // A flat screen seen from above and slightly in front: a dark body with a lit face.
    p.save();
    p.translate(centre);
    p.rotate(angleDeg);
    p.scale(scale, scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(-14, -5, 28, 8), 2, 2);
    CastShadow(p, body, QPointF(2, 3));
    // The stand is drawn before the body, so the body covers its top and only its lower end shows.
    ShadedRect(p, QRectF(-5, 1, 10, 6), pal::steelDark, 1, 20);
    ShadedRect(p, QRectF(-14, -5, 28, 7), QColor(50, 54, 64), 2, 25);
    p.setPen(Qt::NoPen);
    // The gradient runs from y -2 to 6, but the strip starts at y 2, where it is already halfway.
    // The glow begins half-faded at the body's lower edge and is nearly clear by y 7.
    QLinearGradient glow(QPointF(0, -2), QPointF(0, 6));
    glow.setColorAt(0, pal::screenOn);
    glow.setColorAt(1, QColor(96, 220, 255, 0));
    p.setBrush(glow);
    p.drawRect(QRectF(-12, 2, 24, 5));
    p.restore();
}

void PaintPaperSheet(QPainter& p, QPointF centre, qreal angleDeg, qreal scale) {
    p.save();
    p.translate(centre);
    p.rotate(angleDeg);
    p.scale(scale, scale);
    p.setPen(OutlinePen(1.2));
    p.setBrush(pal::white);
    p.drawRect(QRectF(-8, -10, 16, 20));
    p.setPen(QPen(QColor(150, 160, 190), 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(-5, -6 + i * 3.5), QPointF(i == 4 ? 0 : 5, -6 + i * 3.5));
    p.restore();
}

// base is the bottom centre and every size scales with height. With height 40: w = 15.2, the
// shoulders curve up to the neck at y -32.8, and the neck ends at -37.6.
void PaintBottle(QPainter& p, QPointF base, qreal height) {
    // A bottle of Kelmotovka standing upright: green glass, yellow label, red cap.
    const qreal h = height;
    const qreal w = h * 0.38;
    QPainterPath glass;
    glass.moveTo(base + QPointF(-w / 2, 0));
    glass.lineTo(base + QPointF(-w / 2, -h * 0.55));
    glass.cubicTo(base + QPointF(-w / 2, -h * 0.7), base + QPointF(-w * 0.18, -h * 0.7),
                  base + QPointF(-w * 0.18, -h * 0.82));
    glass.lineTo(base + QPointF(-w * 0.18, -h * 0.94));
    glass.lineTo(base + QPointF(w * 0.18, -h * 0.94));
    glass.lineTo(base + QPointF(w * 0.18, -h * 0.82));
    glass.cubicTo(base + QPointF(w * 0.18, -h * 0.7), base + QPointF(w / 2, -h * 0.7),
                  base + QPointF(w / 2, -h * 0.55));
    glass.lineTo(base + QPointF(w / 2, 0));
    glass.closeSubpath();
    CastShadow(p, glass, QPointF(4, 2));
    p.save();
    // The horizontal gradient is lightest on the left edge, the side towards the light, and
    // darkest on the right.
    QLinearGradient g(base + QPointF(-w / 2, 0), base + QPointF(w / 2, 0));
    g.setColorAt(0, pal::bottleGlass.lighter(150));
    g.setColorAt(0.35, pal::bottleGlass);
    g.setColorAt(1, pal::bottleGlass.darker(170));
    p.setPen(OutlinePen(1.6));
    p.setBrush(g);
    p.drawPath(glass);
    // The label spans 0.48h to 0.18h above the base, 1 px in from each side. For h = 40 the glyph
    // size is int(8.8) = 8.
    const QRectF label(base.x() - w / 2 + 1, base.y() - h * 0.48, w - 2, h * 0.3);
    p.setBrush(pal::bottleLabel);
    p.setPen(OutlinePen(1.0));
    p.drawRect(label);
    p.setFont(ArtFont(int(h * 0.22)));
    p.setPen(QColor(170, 30, 30));
    p.drawText(label, Qt::AlignCenter, QStringLiteral("K"));
    // The cap runs from -h to -0.91h and the neck ends at -0.94h. The cap overlaps and covers the
    // neck's top.
    ShadedRect(p, QRectF(base.x() - w * 0.24, base.y() - h, w * 0.48, h * 0.09), QColor(210, 40, 40), 1, 20);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Two highlight streaks on the left side: one below the label and one on the shoulder above
    // it.
    p.drawLine(base + QPointF(-w * 0.3, -h * 0.08), base + QPointF(-w * 0.3, -h * 0.16));
    p.drawLine(base + QPointF(-w * 0.3, -h * 0.52), base + QPointF(-w * 0.3, -h * 0.6));
    p.restore();
}

// Maps a tile code to its painter. Codes not listed here paint nothing.
void PaintFurniture(QPainter& p, int code) {
    switch (code) {
    case TileChair:
        PaintOfficeChair(p, QPointF(32, 33), 0, pal::fabricBlue, 1.1);
        break;
    case TileTable:
        PaintTable(p);
        break;
    case TileCrate:
        PaintCrate(p);
        break;
    case TileFlowerpot:
        PaintFlowerpot(p);
        break;
    case TileBinA:
        PaintBinRound(p);
        break;
    case TileBinB:
        PaintBinSquare(p);
        break;
    case TilePuddle:
        PaintPuddle(p);
        break;
    default:
        break;
    }
}

void PaintItem(QPainter& p, int code) {
    switch (code) {
    // Both bottle codes paint the spot. The placed one adds a 40-px bottle standing at y 50, so
    // its cap reaches y 10.
    case TileBottle:
        PaintSpot(p);
        break;
    case TileBottlePlaced:
        PaintSpot(p);
        PaintBottle(p, QPointF(32, 50), 40);
        break;
    case TileMoney:
        PaintMoney(p);
        break;
    case TileTeleport:
        PaintTeleportCharge(p);
        break;
    case TileLife:
        PaintLife(p);
        break;
    case TileExit:
        PaintExit(p);
        break;
    default:
        break;
    }
}

void PaintToilet(QPainter& p, int flushFrame) {
    // Seen from above: the cistern at the top, the bowl below with water in it.
    QPainterPath whole;
    whole.addRoundedRect(QRectF(12, 4, 40, 16), 4, 4);
    whole.addEllipse(QRectF(14, 14, 36, 46));
    CastShadow(p, whole, QPointF(4, 4));
    ShadedEllipse(p, QRectF(14, 14, 36, 46), pal::porcelain, 14);
    ShadedRect(p, QRectF(12, 4, 40, 16), pal::porcelain, 4, 12);
    // Flush button on the cistern.
    ShadedEllipse(p, QRectF(28, 8, 8, 8), QColor(200, 210, 225), 20);
    // Seat ring and bowl.
    const QRectF seat(17, 21, 30, 36);
    p.save();
    p.setPen(OutlinePen(1.5));
    p.setBrush(QColor(232, 236, 244));
    p.drawEllipse(seat);
    // The bowl is the seat inset by 5 px, 20 × 26, centred at (32, 39).
    const QRectF bowl = seat.adjusted(5, 5, -5, -5);
    p.setBrush(QColor(210, 218, 230));
    p.drawEllipse(bowl);
    p.restore();

    // Water: at rest a calm pool; while flushing it swirls, drains and fills up again.
    const qreal t = flushFrame < 0 ? 0.0 : std::sin(std::numbers::pi * (flushFrame + 1) / 19.0);
    const qreal spin = flushFrame < 0 ? 0.0 : flushFrame * 38.0;
    const QPointF c = bowl.center() + QPointF(0, 2);
    // The water stays nearly as wide while it whirls, so the whirl shows at 640 × 480.
    const qreal rx = (bowl.width() / 2 - 1) * (1.0 - 0.1 * t);
    const qreal ry = (bowl.height() / 2 - 2) * (1.0 - 0.1 * t);
    p.save();
    // The deeper the whirl, the darker its eye.
    QRadialGradient water(c, ry + 2, flushFrame < 0 ? c + QPointF(-3, -4) : c);
    // The eye's darkness follows t: darker(100) at t = 0 up to darker(170) at t = 1.
    water.setColorAt(0, flushFrame < 0 ? pal::water.lighter(130) : pal::waterDeep.darker(100 + int(70 * t)));
    water.setColorAt(0.3, flushFrame < 0 ? pal::water.lighter(115) : pal::water);
    water.setColorAt(0.55, flushFrame < 0 ? pal::water : pal::water.lighter(118));
    water.setColorAt(1, pal::waterDeep);
    p.setPen(QPen(pal::waterDeep.darker(120), 1));
    p.setBrush(water);
    p.drawEllipse(c, rx, ry);
    if (flushFrame >= 0) {
        // Swirling arms of foam turning round the drain.
        p.setClipRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
        p.translate(c);
        // Scaling y by ry/rx turns circles in the local frame into the water's ellipse. The
        // rotation comes after the scale, so the arms turn on the ellipse rather than swinging off
        // it.
        p.scale(1.0, ry / rx);
        p.rotate(spin);
        for (int arm = 0; arm < 3; ++arm) {
            p.save();
            p.rotate(arm * 120);
            QPainterPath spiral;
            // 17 points, 0.26 rad apart (about 238° in all), with the radius falling from rx to
            // rx/17. Each arm spirals in towards the drain.
            for (int k = 0; k <= 16; ++k) {
                const qreal a = k * 0.26;
                const qreal r = rx * (1.0 - k / 17.0);
                const QPointF q(r * std::cos(a), r * std::sin(a));
                if (k == 0)
                    spiral.moveTo(q);
                else
                    spiral.lineTo(q);
            }
            // A dark trough beside each bright arm of foam, so the swirl reads at 640 × 480.
            p.setBrush(Qt::NoBrush);
            p.save();
            // The trough is the same spiral turned 22° behind and drawn first, so the bright foam
            // stroke covers any overlap.
            p.rotate(-22);
            p.setPen(
                QPen(QColor(12, 50, 120, int(120 + 100 * t)), 2.0 + 1.0 * t, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(spiral);
            p.restore();
            p.setPen(
                QPen(QColor(240, 252, 255, int(180 + 75 * t)), 2.0 + 1.2 * t, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(spiral);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 30, 70, int(120 + 130 * t)));
        // The drain's eye grows from radius 1.5 to 4 and its alpha from 120 to 250 as t rises.
        p.drawEllipse(QPointF(0, 0), 1.5 + 2.5 * t, 1.5 + 2.5 * t);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 70, 140, 160));
        // At rest only a small dark drain dot shows, 3 px below the water's centre.
        p.drawEllipse(c + QPointF(0, 3), 3.5, 3);
    }
    // This restore also drops the clip and the spiral transforms, so the drops below are placed in
    // cell coordinates.
    p.restore();
    if (flushFrame >= 0) {
        // Drops thrown up round the bowl, turning with the water.
        p.save();
        p.setPen(QPen(pal::waterDeep.darker(130), 0.8));
        p.setBrush(QColor(170, 225, 255));
        for (int k = 0; k < 6; ++k) {
            // Six drops, 60° apart, turn with spin. They sit on an ellipse 3 + 3t beyond the
            // water's edge, and their radius grows from 1.2 to 2.5.
            const qreal a = (spin + k * 60) * std::numbers::pi / 180.0;
            const QPointF drop = c + QPointF((rx + 3 + 3 * t) * std::cos(a), (ry + 3 + 3 * t) * std::sin(a));
            p.drawEllipse(drop, 1.2 + 1.3 * t, 1.2 + 1.3 * t);
        }
        p.restore();
    }
    // t < 0.5 holds only for frames 0–2 and 15–18, so the gloss shows at rest and at the start and
    // end of the flush. It is hidden while the whirl is deep.
    if (flushFrame < 0 || t < 0.5)
        Gloss(p, QRectF(c.x() - rx * 0.6, c.y() - ry * 0.7, rx * 0.7, ry * 0.45), 150);
}

} // namespace kelmot::art::detail
