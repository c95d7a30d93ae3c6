/*
 * Building blocks shared by the screen pictures. TileScene turns rows of map characters into one
 * tile image, and DrawScene scales that image onto a screen. The other drawing helpers each save
 * and restore the painter, so each one leaves the caller's pen, brush and clip as they were.
 * Confetti and Firework draw from a seeded generator, so a given seed gives the same scatter on
 * every run.
 */
#include "assets/art/screen_parts.h"

#include "assets/art/screen_painter.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"
#include "common/map_legend.h"
#include "common/tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kelmot::art::screens {

namespace {

// A small linear congruential generator. Unsigned arithmetic wraps by the language's rules, so the
// multiply-and-add steps never fail on overflow.
class Dice {
public:
    // The seed is scrambled before use, so a seed of 0 still starts from the state 977.
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 977u) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // With a 32-bit unsigned, the shift keeps the top 24 bits, and dividing by 2^24 gives a
        // value in [0, 1).
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    // For example, Range(5, 9) with Next() = 0.5 gives 7.
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    unsigned state_;
};

} // namespace

// The scene is as wide as its longest row. Cells past a short row, and reads outside the grid,
// count as a space. Room letters stamp whole room blocks, '#' cells pick a wall piece from their
// neighbours, and any other character goes through LegendCode.
QImage TileScene(const std::vector<std::string_view>& rows) {
    const int h = static_cast<int>(rows.size());
    int w = 0;
    for (std::string_view row : rows) {
        w = std::max(w, static_cast<int>(row.size()));
    }
    auto at = [&](int x, int y) -> char {
        if (y < 0 || y >= h || x < 0 || x >= static_cast<int>(rows[y].size())) {
            return ' ';
        }
        return rows[y][x];
    };
    // inRoom marks cells already covered by a stamp. Without it, each later letter of the same
    // block would start a new stamp, shifted from the right one.
    std::vector<int> codes(static_cast<size_t>(w * h), TileFloor);
    std::vector<bool> inRoom(codes.size(), false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = at(x, y);
            const size_t cell = static_cast<size_t>(y * w + x);
            if (IsRoomSymbol(c) && !inRoom[cell]) {
                // The first cell of a block met row by row is its top-left corner; a block may
                // run over the scene's edge.
                const int room = c - 'A';
                // The letter's offset from 'A' indexes kRoomStamps, so 'B' picks stamp 1.
                const RoomStamp& stamp = kRoomStamps[static_cast<size_t>(room)];
                // The bounds cut a stamp off at the scene's right and bottom edges.
                for (int r = 0; r < stamp.height && y + r < h; ++r) {
                    for (int col = 0; col < stamp.width && x + col < w; ++col) {
                        int code = RoomStampCode(room, col, r);
                        // A 'v' written over the stamp's bottle cell turns that room's bottle into
                        // a placed one.
                        if (code == TileBottle && at(x + col, y + r) == 'v') {
                            code = TileBottlePlaced; // a room whose bottle is already in place
                        }
                        codes[static_cast<size_t>((y + r) * w + x + col)] = code;
                        inRoom[static_cast<size_t>((y + r) * w + x + col)] = true;
                    }
                }
                continue;
            }
            // Cells inside a stamp keep the stamp's code, whatever character the text has there.
            if (inRoom[cell]) {
                continue;
            }
            if (c == '#') {
                // For example, a '#' with '#' to its west and east only gets JoinWest | JoinEast,
                // a straight horizontal piece.
                unsigned joins = 0;
                joins |= at(x - 1, y) == '#' ? JoinWest : 0u;
                joins |= at(x + 1, y) == '#' ? JoinEast : 0u;
                joins |= at(x, y - 1) == '#' ? JoinNorth : 0u;
                joins |= at(x, y + 1) == '#' ? JoinSouth : 0u;
                codes[cell] = WallPieceForJoins(joins);
            } else {
                // Any code LegendCode gives that is below TileFloor is raised to TileFloor.
                codes[cell] = std::max(LegendCode(c), static_cast<int>(TileFloor));
            }
        }
    }
    // Each tile is painted unscaled at kCell spacing. DrawScene does any resizing later.
    QImage scene(w * kCell, h * kCell, QImage::Format_RGB32);
    QPainter p(&scene);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            p.drawImage(x * kCell, y * kCell, TileImage(codes[static_cast<size_t>(y * w + x)]));
        }
    }
    return scene;
}

void DrawScene(QPainter& p, const QImage& scene, QPointF origin, double cell) {
    // Scaling by cell / kCell makes each tile cell pixels wide on the screen.
    const double f = cell / kCell;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(origin.x(), origin.y(), scene.width() * f, scene.height() * f), scene);
    p.restore();
}

void DrawCharacter(QPainter& p, QPointF centre, double scale, const FigurePose& pose) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::shadow);
    // The shadow's radius is 17 per unit of scale, or 22 for the boss. At scale 2, a boss gets a
    // 44 by 39.6 shadow.
    const double r = (pose.kind == FigureKind::Boss ? 22.0 : 17.0) * scale;
    p.drawEllipse(centre + kShadowOffset * scale, r, r * 0.9);
    p.restore();
    // The outline width grows as 1.2 × scale but never drops below 2. Scale 2.5 gives 3.0, and
    // scale 1.4 gives 2.
    DrawFigure(p, centre, scale, pose, std::max(2.0, 1.2 * scale));
}

QRectF SpeechBubble(QPainter& p, QPointF topLeft, double width, const QString& text, QPointF speaker,
                    int pixelSize) {
    p.save();
    PrepareAntialiased(p);
    const QFont font = ArtFont(pixelSize, true);
    p.setFont(font);
    const double pad = 12.0;
    // The 1000-pixel height only lets wrapped text grow downward for measuring. The bubble takes
    // the measured height plus 12 pixels of padding above and below.
    const QRectF textBox =
        p.boundingRect(QRectF(0, 0, width - 2 * pad, 1000), Qt::AlignHCenter | Qt::TextWordWrap, text);
    const QRectF bubble(topLeft, QSizeF(width, textBox.height() + 2 * pad));

    QPainterPath shape;
    shape.addRoundedRect(bubble, 18, 18);
    // The tail starts inside the bubble and ends near the speaker's head.
    const QPointF c = bubble.center();
    // The base sits on whichever edge faces the speaker, 4 pixels inside it. Its x is clamped 30
    // pixels from each side, so the tail never starts on a rounded corner.
    QPointF base(std::clamp(speaker.x(), bubble.left() + 30, bubble.right() - 30),
                 speaker.y() > c.y() ? bubble.bottom() - 4 : bubble.top() + 4);
    const QPointF dir = speaker - base;
    const double len = std::hypot(dir.x(), dir.y());
    // The tip stops 14 pixels short of the speaker. When the speaker is within 1 pixel of the
    // base, the tip stays at the base, which also avoids dividing by zero.
    const QPointF tip = len > 1 ? base + dir * ((len - 14.0) / len) : base;
    QPainterPath tail;
    tail.moveTo(base + QPointF(-11, 0));
    tail.lineTo(tip);
    tail.lineTo(base + QPointF(11, 0));
    tail.closeSubpath();
    shape = shape.united(tail);

    p.setPen(Qt::NoPen);
    p.setBrush(pal::shadow);
    p.drawPath(shape.translated(kShadowOffset));
    p.setPen(OutlinePen(2.5));
    p.setBrush(QColor(255, 255, 252));
    p.drawPath(shape.simplified());
    p.setPen(QColor(20, 20, 24));
    p.drawText(bubble.adjusted(pad, pad, -pad, -pad), Qt::AlignHCenter | Qt::TextWordWrap, text);
    p.restore();
    // Only the bubble's box is returned, without the tail, so callers can place text or other
    // parts below it.
    return bubble;
}

QRectF Caption(QPainter& p, QPointF topLeft, double width, const QString& text, int pixelSize) {
    p.save();
    PrepareAntialiased(p);
    const QFont font = ArtFont(pixelSize, false);
    p.setFont(font);
    const double pad = 8.0;
    const QRectF textBox =
        p.boundingRect(QRectF(0, 0, width - 2 * pad, 1000), Qt::AlignLeft | Qt::TextWordWrap, text);
    // Like SpeechBubble, the caption measures its wrapped text first and takes that height plus 8
    // pixels of padding on each side. Here the text is left-aligned and not bold.
    const QRectF box(topLeft, QSizeF(width, textBox.height() + 2 * pad));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::shadow);
    p.drawRect(box.translated(kShadowOffset));
    p.setPen(OutlinePen(2.0));
    p.setBrush(QColor(255, 232, 120));
    p.drawRect(box);
    p.setPen(QColor(30, 24, 20));
    p.drawText(box.adjusted(pad, pad, -pad, -pad), Qt::AlignLeft | Qt::TextWordWrap, text);
    p.restore();
    return box;
}

void TitleLogo(QPainter& p, const QRectF& box, int pixelSize) {
    p.save();
    PrepareAntialiased(p);
    const QString name = QStringLiteral("KELMOTMAN");
    QFont font = ArtFont(pixelSize, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.04);
    QPainterPath path;
    path.addText(0, 0, font, name);
    // The text path is moved so that its bounding box's centre meets the box's centre.
    path.translate(box.center() - path.boundingRect().center());
    // Deep shadow, thick outline, then a lit green fill with a light top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 14, 160));
    p.drawPath(path.translated(pixelSize * 0.06, pixelSize * 0.08));
    // The stroke is 0.12 × pixelSize wide, so 8.4 at size 70. The fill is drawn after it and
    // covers its inner half, leaving only the outer half as the outline.
    QPen edge(pal::outline, pixelSize * 0.12);
    edge.setJoinStyle(Qt::RoundJoin);
    p.strokePath(path, edge);
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(200, 255, 150));
    g.setColorAt(0.45, pal::hero);
    g.setColorAt(1.0, pal::heroDark);
    p.fillPath(path, g);
    p.restore();
}

void Spotlight(QPainter& p, const QRectF& area, QPointF centre, double radius, const QColor& colour) {
    p.save();
    QRadialGradient g(centre, radius);
    QColor clear = colour;
    clear.setAlpha(0);
    // The gradient stays clear out to 30% of the radius and reaches the full colour at the radius.
    // With Qt's default pad spread, everything beyond the radius takes the full colour. At radius
    // 300, this leaves 90 pixels untouched.
    g.setColorAt(0.0, clear);
    g.setColorAt(0.3, clear);
    g.setColorAt(1.0, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(area);
    p.restore();
}

void Confetti(QPainter& p, const QRectF& area, int count, unsigned seed) {
    static const QColor colours[] = {QColor(236, 46, 76),  QColor(252, 200, 40), QColor(70, 200, 70),
                                     QColor(70, 140, 240), QColor(176, 92, 255), QColor(255, 140, 0)};
    Dice dice(seed);
    p.save();
    PrepareAntialiased(p);
    for (int i = 0; i < count; ++i) {
        // Each piece takes five draws in a fixed order: x, y, angle, width, height. Changing that
        // order changes every scatter drawn with a given seed.
        const QPointF c(dice.Range(area.left(), area.right()), dice.Range(area.top(), area.bottom()));
        const double angle = dice.Range(0, 180);
        const double w = dice.Range(5, 9), h = dice.Range(3, 5);
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(QPen(pal::outline, 0.8));
        // The six colours cycle in turn, so the seed moves pieces but never changes their colour
        // sequence.
        p.setBrush(colours[i % 6]);
        p.drawRect(QRectF(-w / 2, -h / 2, w, h));
        p.restore();
    }
    p.restore();
}

void Firework(QPainter& p, QPointF centre, double radius, const QColor& colour, unsigned seed) {
    Dice dice(seed);
    p.save();
    PrepareAntialiased(p);
    const int rays = 22;
    for (int i = 0; i < rays; ++i) {
        // The 22 rays are evenly spaced, each turned by up to ±0.08 radians and given a length of
        // 75% to 100% of the radius.
        const double a = 2 * std::numbers::pi * i / rays + dice.Range(-0.08, 0.08);
        const double len = radius * dice.Range(0.75, 1.0);
        const QPointF dir(std::cos(a), std::sin(a));
        // Each ray starts a quarter of its length out from the centre and fades in from
        // transparent, which leaves the burst's core empty.
        QLinearGradient g(centre + dir * (len * 0.25), centre + dir * len);
        QColor faint = colour;
        faint.setAlpha(0);
        g.setColorAt(0.0, faint);
        g.setColorAt(1.0, colour);
        p.setPen(QPen(QBrush(g), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * (len * 0.25), centre + dir * len);
        DrawSparkle(p, centre + dir * (len + 4), 4.0, colour.lighter(130));
    }
    p.restore();
}

void PlainText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, const QColor& colour,
               bool bold, int flags) {
    p.save();
    PrepareAntialiased(p);
    p.setFont(ArtFont(pixelSize, bold));
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

double HeadingTowards(QPointF from, QPointF to) {
    const QPointF d = to - from;
    // Measures degrees clockwise from straight up on screen, where y grows downward. A target
    // above gives 0, one to the right gives 90, one below gives 180, and one to the left gives
    // -90.
    return std::atan2(d.x(), -d.y()) * 180.0 / std::numbers::pi;
}

FigurePose Pose(FigureKind kind, double heading) {
    // Only kind and heading are set here. Every other pose field keeps FigurePose's defaults.
    FigurePose pose;
    pose.kind = kind;
    pose.heading = heading;
    return pose;
}

QImage NewScreen() {
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    // The floor-tile colour fills the screen, so any area a picture leaves unpainted shows as
    // floor.
    image.fill(pal::floorTile);
    return image;
}

} // namespace kelmot::art::screens
