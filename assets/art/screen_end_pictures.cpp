// The pictures at the end of a game: a finished level, the finished game, and capture.
#include "assets/art/screen_painter.h"
#include "assets/art/screen_parts.h"
#include "assets/art/screen_pictures.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"
#include "common/end_screen_look.h"
#include "common/tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace kelmot::art::screens {

namespace {

QColor Colour(StripColour c) {
    return QColor(c.r, c.g, c.b);
}

// The strip the game's score label covers: the label's paper with its frame, set off from the
// picture by a dark rule. Nothing of the picture lies under it.
void ScoreStrip(QPainter& p) {
    const QRectF strip(kScoreStripLeft, 0, kScreenWidth - kScoreStripLeft, kScreenHeight);
    p.fillRect(strip, Colour(kStripPaper));
    p.fillRect(QRectF(kScoreStripLeft - kStripRuleWidth, 0, kStripRuleWidth, kScreenHeight),
               Colour(kStripInk));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Colour(kStripFrame), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(
        strip.adjusted(kStripFrameInset, kStripFrameInset, -kStripFrameInset - 1, -kStripFrameInset - 1));
    p.restore();
}

// What the strip shows where the label has nothing to say: a title set like the score, in the
// label's ink at its padding, a tile as a small seal below and a muted note.
void StripMark(QPainter& p, const QString& title, int tile, const QString& note) {
    const QColor ink = Colour(kStripInk);
    const QColor frame = Colour(kStripFrame);
    const qreal left = kScoreStripLeft + kStripPadding;
    const qreal width = kScreenWidth - kScoreStripLeft - 2 * kStripPadding;
    PlainText(p, QRectF(left, kStripPadding, width, 48), title, kStripFontPixels, ink, true);
    const QPointF centre(kScoreStripLeft + (kScreenWidth - kScoreStripLeft) / 2.0, 170);
    p.save();
    p.setPen(QPen(frame, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 47, 47);
    QPainterPath seal;
    seal.addEllipse(centre, 40, 40);
    p.setClipPath(seal, Qt::IntersectClip);
    p.drawImage(QRectF(centre.x() - 44, centre.y() - 46, 88, 88), TileImage(tile));
    p.restore();
    p.save();
    p.setPen(OutlinePen(2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 40, 40);
    p.restore();
    PlainText(p, QRectF(left, 236, width, 40), note, 12, frame.darker(135), true,
              Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
}

// The success picture's strip, seen on the player's own level (it keeps no score): a placed
// bottle.
void OwnLevelMark(QPainter& p) {
    StripMark(p, QStringLiteral("Vlastní úroveň\ndohrána."), TileBottlePlaced,
              QStringLiteral("Bez skóre a rekordu"));
}

// The capture picture's strip (a capture scores nothing): the spot still waiting for its bottle.
void CaughtMark(QPainter& p) {
    StripMark(p, QStringLiteral("Místo pro láhev\nzůstalo prázdné."), TileBottle,
              QStringLiteral("Bez skóre.\nZkuste to znovu!"));
}

} // namespace

QImage SuccessPicture() {
    QImage image = NewScreen();
    QPainter p(&image);
    PrepareAntialiased(p);
    const QRectF stage(0, 0, kScoreStripLeft, kScreenHeight);
    p.save();
    p.setClipRect(stage);
    const QImage scene = TileScene({
        "########",
        "#AAA.BBB",
        "#AAA.BBB",
        "#AAA.BBB",
        "#AvA.BvB",
        "#.......",
        "#...X...",
        "########",
    });
    DrawScene(p, scene, QPointF(-30, -40), 64);
    const QPointF hero(150, 372);
    FigurePose pose = Pose(FigureKind::Hero, 135);
    pose.armsUp = 1.0;
    DrawCharacter(p, hero, 2.4, pose);
    Confetti(p, stage, 90, 7);
    // No confetti on the exit's sign (cell 4, 6 of the scene): it must read whole.
    const QRectF sign(4 * 64 + 3, 6 * 64, 58, 23);
    p.drawImage(sign.translated(-30, -40), scene, sign);
    OutlinedText(p, QRectF(0, 20, kScoreStripLeft, 60), QStringLiteral("Úroveň splněna!"), 36,
                 QColor(255, 226, 90));
    OutlinedText(p, QRectF(0, 420, kScoreStripLeft, 40), QStringLiteral("Každá místnost má svou láhev."), 20,
                 QColor(240, 244, 255));
    p.restore();
    ScoreStrip(p);
    OwnLevelMark(p);
    return image;
}

QImage FinalPicture() {
    QImage image = NewScreen();
    QPainter p(&image);
    PrepareAntialiased(p);
    const QImage scene = TileScene({
        "###########",
        "#GGGGEEEE.#",
        "#GGGGEEEE.#",
        "#GGvGEvEE.#",
        "#.........#",
        "#.........#",
        "#.........#",
        "#.........#",
        "###########",
    });
    DrawScene(p, scene, QPointF(-24, -30), 64);
    // A party in the dark: night blue over the building, fireworks above.
    const QPointF hero(320, 300);
    Spotlight(p, image.rect(), hero, 380, QColor(8, 10, 40, 215));
    // The sky over the titles darkens towards the top and fades out above the rooms' doors.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0.0, QColor(8, 10, 40, 130));
    sky.setColorAt(0.6, QColor(8, 10, 40, 90));
    sky.setColorAt(1.0, QColor(8, 10, 40, 0));
    p.fillRect(QRectF(0, 0, kScreenWidth, 260), sky);
    Firework(p, QPointF(110, 110), 70, QColor(255, 210, 60), 1);
    Firework(p, QPointF(530, 90), 80, QColor(120, 230, 255), 2);
    Firework(p, QPointF(560, 260), 50, QColor(255, 110, 140), 3);
    Firework(p, QPointF(80, 300), 46, QColor(170, 255, 120), 4);

    // Bottles in a ring round the winner, his old pursuers cheering with him.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8 + 0.2;
        const QPointF base = hero + QPointF(std::cos(a) * 120, std::sin(a) * 70 + 24);
        DrawKelmotovka(p, base, 44, 2.0);
    }
    const QPointF boss(170, 400), guard(470, 400), agent(320, 440);
    FigurePose cheer = Pose(FigureKind::Boss, HeadingTowards(boss, hero));
    cheer.armsUp = 1.0;
    DrawCharacter(p, boss, 1.4, cheer);
    cheer.kind = FigureKind::Guard;
    cheer.heading = HeadingTowards(guard, hero);
    DrawCharacter(p, guard, 1.4, cheer);
    cheer.kind = FigureKind::Agent;
    cheer.heading = 0;
    DrawCharacter(p, agent, 1.4, cheer);
    FigurePose pose = Pose(FigureKind::Hero, 180);
    pose.armsUp = 1.0;
    DrawCharacter(p, hero, 2.6, pose);
    Confetti(p, image.rect(), 140, 11);

    OutlinedText(p, QRectF(0, 24, kScreenWidth, 70), QStringLiteral("GRATULUJEME!"), 58,
                 QColor(255, 226, 90));
    OutlinedText(p, QRectF(0, 96, kScreenWidth, 34), QStringLiteral("Celá budova má svou Kelmotovku."), 24,
                 QColor(240, 244, 255));
    OutlinedText(p, QRectF(0, 130, kScreenWidth, 30), QStringLiteral("Zelený KelmotMan zvítězil!"), 20,
                 QColor(160, 240, 120));
    return image;
}

QImage CaughtPicture() {
    QImage image = NewScreen();
    QPainter p(&image);
    PrepareAntialiased(p);
    // Composed in the stage left of the score strip, which the game covers with its label.
    const QRectF stage(0, 0, kScoreStripLeft, kScreenHeight);
    p.save();
    p.setClipRect(stage);
    const QImage scene = TileScene({
        "########",
        "#...#..#",
        "#.c.#.x#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "########",
    });
    DrawScene(p, scene, QPointF(-26, -30), 64);
    const QPointF hero(230, 282);
    Spotlight(p, stage, hero, 300, QColor(60, 0, 10, 225));
    p.fillRect(stage, QColor(200, 20, 30, 40));

    const QPointF boss(230, 165), guard(105, 318), agent(355, 318);
    DrawCharacter(p, boss, 1.8, Pose(FigureKind::Boss, HeadingTowards(boss, hero)));
    DrawCharacter(p, guard, 2.0, Pose(FigureKind::Guard, HeadingTowards(guard, hero)));
    DrawCharacter(p, agent, 2.0, Pose(FigureKind::Agent, HeadingTowards(agent, hero)));
    FigurePose pose = Pose(FigureKind::Hero, 180);
    pose.armsUp = 1.0;
    DrawCharacter(p, hero, 2.3, pose);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * std::numbers::pi * i / 5;
        DrawSparkle(p, hero + QPointF(std::cos(a) * 44, std::sin(a) * 19 - 30), 9, QColor(255, 214, 40));
    }

    OutlinedText(p, QRectF(0, 22, kScoreStripLeft, 80), QStringLiteral("CHYCEN!"), 68, QColor(236, 46, 60));
    OutlinedText(p, QRectF(0, 400, kScoreStripLeft, 34), QStringLiteral("Kelmotovka tentokrát nedorazila."),
                 21, QColor(240, 244, 255));
    OutlinedText(p, QRectF(0, 436, kScoreStripLeft, 30), QStringLiteral("Konec hry"), 20,
                 QColor(255, 226, 90));
    p.restore();
    ScoreStrip(p);
    CaughtMark(p);
    return image;
}

} // namespace kelmot::art::screens
