#include "assets/art/figure.h"

#include "assets/art/style.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelmot::art {

namespace {

QColor Ink() {
    return pal::outline;
}

// Colours and proportions of one character. Lengths are sprite pixels before `size`.
struct Look {
    double size;     // overall scale of the body
    double shoulder; // half width of the shoulders
    double chest;    // half depth of the chest
    QColor jacket;
    QColor sleeve;
    QColor trousers;
    QColor shoe;
    QColor skin;
    QColor hand; // skin or gloves
    QColor hair;
};

Look LookOf(FigureKind kind) {
    switch (kind) {
    case FigureKind::Hero:
        return {1.0,
                11.5,
                7.0,
                pal::hero,
                pal::hero.darker(112),
                pal::heroDark,
                QColor(70, 44, 26),
                pal::skin,
                pal::skin,
                pal::hair};
    case FigureKind::Boss:
        return {1.15,
                13.5,
                8.5,
                pal::bossSuit,
                pal::bossSuit.darker(112),
                pal::bossSuit.darker(140),
                QColor(22, 22, 26),
                QColor(236, 176, 146),
                QColor(236, 176, 146),
                QColor(150, 150, 156)};
    case FigureKind::Guard:
        return {1.06,
                12.0,
                7.0,
                pal::guardUniform,
                pal::guardUniform.darker(112),
                QColor(28, 40, 80),
                QColor(20, 20, 24),
                QColor(234, 182, 140),
                QColor(234, 182, 140),
                QColor(60, 40, 30)};
    case FigureKind::Agent:
        // The coat is lifted off pure black so its outline and folds still read.
        return {1.0,
                11.5,
                7.0,
                pal::agentSuit.lighter(185),
                pal::agentSuit.lighter(165),
                QColor(30, 30, 36),
                QColor(14, 14, 16),
                QColor(230, 184, 150),
                QColor(230, 184, 150),
                QColor(16, 16, 20)};
    }
    return LookOf(FigureKind::Hero);
}

// Painting context: the painter already moved to the figure's centre, rotated to its
// heading and scaled; `light` points towards the light in these local coordinates.
class Brushes {
public:
    Brushes(QPainter& p, double heading, double penWidth) : p_(p), pen_(penWidth) {
        const double a = -heading * std::numbers::pi / 180.0;
        const double lx = -std::numbers::sqrt2 / 2, ly = -std::numbers::sqrt2 / 2;
        light_ = QPointF(lx * std::cos(a) - ly * std::sin(a), lx * std::sin(a) + ly * std::cos(a));
    }

    QPointF light() const { return light_; }

    QBrush Shade(const QColor& base, const QRectF& box) const {
        const double size = std::max(box.width(), box.height());
        const QPointF hot = box.center() + light_ * (0.32 * size);
        QRadialGradient g(hot, 0.85 * size, hot);
        g.setColorAt(0.0, base.lighter(130));
        g.setColorAt(0.5, base);
        g.setColorAt(1.0, base.darker(135));
        return QBrush(g);
    }

    // Fills a shape with soft shading and a dark outline.
    void Solid(const QPainterPath& path, const QColor& base) const {
        p_.setPen(QPen(Ink(), pen_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Shade(base, path.boundingRect()));
        p_.drawPath(path);
    }
    void Ellipse(const QRectF& r, const QColor& base) const {
        QPainterPath path;
        path.addEllipse(r);
        Solid(path, base);
    }
    // A flat detail without outline (stripes, badges, glints).
    void Flat(const QPainterPath& path, const QColor& colour) const {
        p_.setPen(Qt::NoPen);
        p_.setBrush(colour);
        p_.drawPath(path);
    }
    void Line(QPointF a, QPointF b, const QColor& colour, double width) const {
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(a, b);
    }
    double pen() const { return pen_; }
    QPainter& painter() const { return p_; }

private:
    QPainter& p_;
    double pen_;
    QPointF light_;
};

QPainterPath EllipsePath(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QRectF Around(QPointF c, double rx, double ry) {
    return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

void DrawFeet(const Brushes& b, const Look& look, const FigurePose& pose) {
    const double swing = 9.0 * pose.stride;
    for (int side : {-1, 1}) {
        // The left foot (side -1) goes forward (towards -y) when the stride is positive.
        const double y = side < 0 ? -swing : swing;
        const QPointF foot(side * 5.2, y - 1.0 - 2.0 * pose.bend);
        // Trouser leg from the hip to the foot, seen mostly from above.
        QPainterPath leg;
        leg.addRoundedRect(
            QRectF(foot.x() - 3.6, std::min(foot.y(), 0.0) - 1.0, 7.2, std::abs(foot.y()) + 3.0), 3.0, 3.0);
        b.Solid(leg, look.trousers);
        b.Ellipse(Around(foot + QPointF(0, -2.0), 3.1, 4.6), look.shoe);
    }
}

void DrawCoatTail(const Brushes& b, const Look& look, const FigurePose& pose) {
    // The trench coat reaches below the knees and swings out behind the walker.
    const double flare = 2.0 * std::abs(pose.stride);
    QPainterPath tail;
    tail.moveTo(-look.shoulder + 1.0, 0.0);
    tail.cubicTo(-look.shoulder - flare, 7.0, -look.shoulder + 1.0 - flare, 13.0, -4.0, 14.0 + flare);
    tail.lineTo(0.0, 11.5);
    tail.lineTo(4.0, 14.0 + flare);
    tail.cubicTo(look.shoulder - 1.0 + flare, 13.0, look.shoulder + flare, 7.0, look.shoulder - 1.0, 0.0);
    tail.closeSubpath();
    b.Solid(tail, look.jacket.darker(108));
}

// One arm: `side` -1 left, +1 right; the hand ends at `hand`.
void DrawArm(const Brushes& b, const Look& look, int side, QPointF hand, double handRadius) {
    const QPointF shoulder(side * (look.shoulder - 2.5), -0.5);
    QPainterPath sleeve;
    const QPointF d = hand - shoulder;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = len > 0.01 ? QPointF(-d.y() / len, d.x() / len) : QPointF(1, 0);
    const double w0 = 3.8, w1 = 3.0;
    sleeve.moveTo(shoulder + n * w0);
    sleeve.lineTo(hand + n * w1);
    sleeve.arcTo(Around(hand, w1, w1), 0, 0); // keeps the path continuous
    sleeve.lineTo(hand - n * w1);
    sleeve.lineTo(shoulder - n * w0);
    sleeve.closeSubpath();
    QPainterPath rounded = sleeve.united(EllipsePath(Around(shoulder, w0, w0)));
    b.Solid(rounded.simplified(), look.sleeve);
    b.Ellipse(Around(hand, handRadius, handRadius), look.hand);
}

void DrawTorso(const Brushes& b, const Look& look, const FigurePose& pose, FigureKind kind) {
    const double sw = look.shoulder, ch = look.chest;
    const double lean = 5.0 * pose.bend;
    QPainterPath body;
    body.addRoundedRect(QRectF(-sw, -ch - lean, 2 * sw, 2 * ch + lean), ch, ch);
    if (kind == FigureKind::Boss) {
        body = body.united(EllipsePath(QRectF(-sw + 3.0, -ch - 5.0 - lean, 2 * sw - 6.0, 12.0)));
    }
    b.Solid(body.simplified(), look.jacket);

    switch (kind) {
    case FigureKind::Hero: {
        // A light green collar and a rucksack full of bottles on the back.
        QPainterPath collar;
        collar.addEllipse(QRectF(-6.5, -5.5 - lean, 13.0, 7.0));
        b.Flat(collar, pal::hero.lighter(135));
        QPainterPath pack;
        pack.addRoundedRect(QRectF(-7.0, 3.0, 14.0, 8.5), 3.0, 3.0);
        b.Solid(pack, QColor(140, 92, 44));
        for (int i = -1; i <= 1; ++i) {
            // Necks of the bottles sticking out of the rucksack.
            const QPointF neck(i * 4.2, 6.0);
            b.Ellipse(Around(neck, 1.8, 1.8), pal::bottleGlass);
        }
        b.Line(QPointF(-6.0, 9.6), QPointF(6.0, 9.6), QColor(96, 60, 28), 1.0);
        break;
    }
    case FigureKind::Boss: {
        // White shirt front and a red tie lying on the belly.
        QPainterPath shirt;
        shirt.moveTo(-4.5, -ch + 1.0 - lean);
        shirt.lineTo(0.0, -ch - 3.5 - lean);
        shirt.lineTo(4.5, -ch + 1.0 - lean);
        shirt.closeSubpath();
        b.Flat(shirt, QColor(244, 244, 236));
        QPainterPath tie;
        tie.moveTo(-1.4, -ch + 0.5 - lean);
        tie.lineTo(1.4, -ch + 0.5 - lean);
        tie.lineTo(2.3, -ch - 2.8 - lean);
        tie.lineTo(0.0, -ch - 4.3 - lean);
        tie.lineTo(-2.3, -ch - 2.8 - lean);
        tie.closeSubpath();
        b.Solid(tie, pal::gold);
        // Lapels.
        b.Line(QPointF(-4.5, -ch + 1.0 - lean), QPointF(-8.0, -ch + 5.0 - lean), look.jacket.darker(170),
               1.2);
        b.Line(QPointF(4.5, -ch + 1.0 - lean), QPointF(8.0, -ch + 5.0 - lean), look.jacket.darker(170), 1.2);
        break;
    }
    case FigureKind::Guard: {
        // Gold shoulder boards, a belt line and a baton at the right hip.
        for (int side : {-1, 1}) {
            QPainterPath board;
            board.addRoundedRect(QRectF(side * (sw - 5.0) - 2.5, -3.0, 5.0, 6.0), 1.5, 1.5);
            b.Solid(board, QColor(240, 196, 56));
        }
        QPainterPath baton;
        baton.addRoundedRect(QRectF(sw - 2.0, 0.0, 3.0, 12.0), 1.5, 1.5);
        b.Solid(baton, QColor(30, 30, 34));
        QPainterPath badge;
        badge.addEllipse(Around(QPointF(-5.0, -ch + 2.5 - lean), 1.8, 1.8));
        b.Flat(badge, QColor(250, 214, 80));
        break;
    }
    case FigureKind::Agent: {
        // The belt of the trench coat.
        b.Line(QPointF(-sw + 1.5, ch - 1.5), QPointF(sw - 1.5, ch - 1.5), QColor(90, 90, 104), 2.0);
        // White shirt and a thin black tie between the collar wings.
        QPainterPath shirt;
        shirt.moveTo(-2.5, -ch + 0.5 - lean);
        shirt.lineTo(0.0, -ch - 4.0 - lean);
        shirt.lineTo(2.5, -ch + 0.5 - lean);
        shirt.closeSubpath();
        b.Flat(shirt, pal::white);
        b.Line(QPointF(0.0, -ch - lean), QPointF(0.0, -ch - 3.5 - lean), QColor(10, 10, 12), 1.1);
        break;
    }
    }
}

void DrawHead(const Brushes& b, const Look& look, const FigurePose& pose, FigureKind kind) {
    const double shrink = 1.0 - 0.12 * pose.bend;
    const double r = (kind == FigureKind::Boss ? 7.0 : 6.8) * shrink;
    const QPointF c(0.0, -1.5 - 8.0 * pose.bend);
    QPainter& p = b.painter();

    if (kind == FigureKind::Hero) {
        // The knot tails of the green bandana flutter behind the head.
        QPainterPath tails;
        tails.moveTo(c + QPointF(r * 0.5, r * 0.6));
        tails.lineTo(c + QPointF(r + 4.0, r + 3.0 + 1.5 * pose.stride));
        tails.lineTo(c + QPointF(r + 1.0, r + 0.5));
        tails.lineTo(c + QPointF(r + 5.0, r - 1.0 - 1.5 * pose.stride));
        tails.lineTo(c + QPointF(r * 0.8, r * 0.1));
        tails.closeSubpath();
        b.Solid(tails, QColor(170, 240, 70));
    }

    b.Ellipse(Around(c, r, r), look.skin);
    // Hair (or cap) covers the back of the head; the face shows at the front edge.
    QPainterPath head = EllipsePath(Around(c, r, r));
    switch (kind) {
    case FigureKind::Hero: {
        QPainterPath hair = head.intersected(EllipsePath(Around(c + QPointF(0, r * 0.8), r, r)));
        b.Flat(hair, look.hair);
        QPainterPath band = head.intersected(EllipsePath(Around(c + QPointF(0, r * 0.55), r, r)))
                                .subtracted(EllipsePath(Around(c + QPointF(0, r * 0.85), r, r)));
        b.Flat(band, QColor(170, 240, 70));
        break;
    }
    case FigureKind::Boss: {
        // Bald crown with a grey fringe round the back.
        QPainterPath fringe = head.subtracted(EllipsePath(Around(c + QPointF(0, -2.4), r * 0.86, r * 0.9)));
        b.Flat(fringe, look.hair);
        QPainterPath shine;
        shine.addEllipse(Around(c + b.light() * (r * 0.4), r * 0.3, r * 0.22));
        b.Flat(shine, QColor(255, 236, 220));
        break;
    }
    case FigureKind::Guard: {
        // Peaked cap: crown, black visor at the front, gold badge.
        const QRectF crown = Around(c + QPointF(0, 1.0), r + 0.5, r + 0.2);
        QPainterPath visor = EllipsePath(Around(c + QPointF(0, -r * 0.8), r * 0.95, r * 0.72));
        b.Solid(visor, QColor(34, 36, 48));
        b.Line(c + QPointF(-r * 0.5, -r * 1.2), c + QPointF(r * 0.1, -r * 1.35), QColor(130, 140, 170), 0.9);
        b.Ellipse(crown, QColor(24, 30, 62));
        b.Line(c + QPointF(-r * 0.4, r * 0.2), c + QPointF(-r * 0.1, -r * 0.3), QColor(70, 84, 130), 1.2);
        b.Ellipse(Around(c + QPointF(0, -r * 0.45), 2.0, 1.8), QColor(246, 200, 60));
        break;
    }
    case FigureKind::Agent: {
        QPainterPath hair = head.intersected(EllipsePath(Around(c + QPointF(0, r * 0.85), r, r)));
        b.Flat(hair, look.hair);
        // Dark glasses: two black lenses on the face with a cold glint, and the temples.
        b.Line(c + QPointF(-r * 0.95, -r * 0.1), c + QPointF(-r * 0.6, -r * 0.55), QColor(10, 10, 12), 1.0);
        b.Line(c + QPointF(r * 0.95, -r * 0.1), c + QPointF(r * 0.6, -r * 0.55), QColor(10, 10, 12), 1.0);
        for (int side : {-1, 1}) {
            const QRectF lens = Around(c + QPointF(side * r * 0.38, -r * 0.66), r * 0.3, r * 0.22);
            p.setPen(QPen(QColor(10, 10, 12), b.pen() * 0.5));
            p.setBrush(QColor(14, 16, 22));
            p.drawEllipse(lens);
            b.Line(lens.center() + QPointF(-r * 0.12, -r * 0.06),
                   lens.center() + QPointF(r * 0.05, -r * 0.12), QColor(170, 235, 255), 0.8);
        }
        break;
    }
    }
    if (kind == FigureKind::Hero || kind == FigureKind::Boss) {
        // Eyes just behind the front edge of the face.
        for (int side : {-1, 1}) {
            QPainterPath eye;
            eye.addEllipse(Around(c + QPointF(side * r * 0.36, -r * 0.58), 0.95, 0.8));
            b.Flat(eye, QColor(20, 16, 24));
        }
    }
    // The outline again on top so the head reads clearly.
    p.setPen(QPen(Ink(), b.pen()));
    p.setBrush(Qt::NoBrush);
    if (kind != FigureKind::Guard) {
        p.drawEllipse(Around(c, r, r));
    }
    if (kind == FigureKind::Hero || kind == FigureKind::Boss) {
        // Nose at the front edge.
        b.Ellipse(Around(c + QPointF(0, -r + 0.3), 1.6, 1.4), look.skin);
    }
}

} // namespace

FigureKind FigureKindOfSprite(int kind) {
    switch (kind) {
    case 1:
        return FigureKind::Boss;
    case 3:
        return FigureKind::Guard;
    case 4:
        return FigureKind::Agent;
    default:
        return FigureKind::Hero;
    }
}

void DrawFigure(QPainter& p, QPointF centre, double scale, const FigurePose& pose, double outline) {
    const Look look = LookOf(pose.kind);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(centre);
    p.rotate(pose.heading);
    p.scale(scale * look.size, scale * look.size);
    const Brushes b(p, pose.heading, outline / (scale * look.size));

    DrawFeet(b, look, pose);
    if (pose.kind == FigureKind::Agent) {
        DrawCoatTail(b, look, pose);
    }

    const double swing = 6.0 * pose.stride;
    const double handR = pose.kind == FigureKind::Boss ? 3.2 : 3.0;
    const QPointF leftHand(-(look.shoulder - 0.5), 2.0 + swing);
    QPointF rightHand(look.shoulder - 0.5, 2.0 - swing);
    if (pose.reach > 0.0) {
        const QPointF forward(3.9, -14.3 - 6.3 * pose.bend);
        rightHand = rightHand + (forward - rightHand) * pose.reach;
    }

    // The shoulders turn a little against the stride, the shoulder of the swinging arm forward.
    p.save();
    p.rotate(-5.0 * pose.stride);
    if (pose.armsUp <= 0.0) {
        DrawArm(b, look, -1, leftHand, handR);
        DrawArm(b, look, 1, rightHand, handR);
    }
    DrawTorso(b, look, pose, pose.kind);
    p.restore();
    if (pose.armsUp > 0.0) {
        // Hands thrown up come closer to the eye: bigger, beside the head.
        const double u = pose.armsUp;
        for (int side : {-1, 1}) {
            const QPointF rest(side * (look.shoulder - 0.5), 2.0);
            const QPointF up(side * (look.shoulder + 3.0), -look.chest - 3.0);
            DrawArm(b, look, side, rest + (up - rest) * u, handR * (1.0 + 0.5 * u));
        }
    }
    DrawHead(b, look, pose, pose.kind);
    if (pose.bottleInHand) {
        p.save();
        p.translate(rightHand);
        p.rotate(-pose.heading);
        // Held by the neck, so the bottle hangs below the hand.
        DrawKelmotovka(p, QPointF(0, 8.4), 9.7, b.pen() * 0.8);
        p.restore();
        b.Ellipse(Around(rightHand + QPointF(0, 1.0), handR * 0.9, handR * 0.8), look.hand);
    }
    p.restore();
}

void DrawKelmotovka(QPainter& p, QPointF base, double height, double outline) {
    const double h = height, w = height * 0.42;
    const double x = base.x(), y = base.y();
    QPainterPath glass;
    glass.moveTo(x - w / 2, y);
    glass.lineTo(x - w / 2, y - h * 0.52);
    glass.quadTo(x - w / 2, y - h * 0.7, x - w * 0.17, y - h * 0.76);
    glass.lineTo(x - w * 0.17, y - h * 0.94);
    glass.lineTo(x + w * 0.17, y - h * 0.94);
    glass.lineTo(x + w * 0.17, y - h * 0.76);
    glass.quadTo(x + w / 2, y - h * 0.7, x + w / 2, y - h * 0.52);
    glass.lineTo(x + w / 2, y);
    glass.closeSubpath();

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(QPointF(x - w / 2, y), QPointF(x + w / 2, y));
    g.setColorAt(0.0, pal::bottleGlass.lighter(150));
    g.setColorAt(0.35, pal::bottleGlass);
    g.setColorAt(1.0, pal::bottleGlass.darker(170));
    p.setPen(QPen(Ink(), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(glass);
    // Yellow label with a red band: the Kelmotovka brand.
    p.setPen(QPen(Ink(), outline * 0.6));
    p.setBrush(pal::bottleLabel);
    p.drawRect(QRectF(x - w / 2 + outline / 2, y - h * 0.48, w - outline, h * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 36, 36));
    p.drawRect(QRectF(x - w / 2 + outline / 2, y - h * 0.36, w - outline, h * 0.07));
    // Red cap and a glint of light on the upper left.
    p.setPen(QPen(Ink(), outline * 0.8));
    p.setBrush(QColor(210, 40, 40));
    p.drawRect(QRectF(x - w * 0.24, y - h, w * 0.48, h * 0.09));
    p.setPen(QPen(QColor(255, 250, 230), std::max(0.8, w * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - w * 0.3, y - h * 0.14), QPointF(x - w * 0.3, y - h * 0.48));
    p.restore();
}

void DrawSparkle(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4.0;
        const double r = i % 2 == 0 ? radius : radius * 0.32;
        const QPointF pt = centre + QPointF(std::sin(a) * r, -std::cos(a) * r);
        if (i == 0) {
            star.moveTo(pt);
        } else {
            star.lineTo(pt);
        }
    }
    star.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
    p.restore();
}

} // namespace kelmot::art
