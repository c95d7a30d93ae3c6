// The menu's background, the title screen and the dossier behind the level briefing.
#include "assets/art/screen_painter.h"
#include "assets/art/screen_parts.h"
#include "assets/art/screen_pictures.h"
#include "assets/art/style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kelmot::art::screens {

namespace {

// A floor of the building: offices, a meeting room, corridors and the odd item.
QImage OfficeFloor() {
    return TileScene({
        "#####.####",
        "#AAA#.EEEE",
        "#AAA#.EEEE",
        "#AAA#.E*EE",
        "#A*A.....f",
        "#.c...$...",
        "####..####",
        "#BBB..#DDD",
        "#BBB..#DDD",
    });
}

} // namespace

QImage MenuPicture() {
    QImage image = NewScreen();
    QPainter p(&image);
    PrepareAntialiased(p);
    DrawScene(p, OfficeFloor(), QPointF(-16, -40), 64);
    // Dim the building to a calm night blue so the title and the panel stand out.
    p.fillRect(image.rect(), QColor(16, 24, 48, 185));
    Spotlight(p, image.rect(), QPointF(320, 300), 420, QColor(8, 10, 24, 120));

    TitleLogo(p, QRectF(0, 22, kScreenWidth, 100), 70);
    PlainText(p, QRectF(0, 128, kScreenWidth, 30), QStringLiteral("Akce Kelmotovka"), 20,
              QColor(255, 226, 90), true, Qt::AlignHCenter | Qt::AlignTop);

    // The panel behind the menu items: light, nearly flat, so black text reads well.
    const QRectF panel(150, 192, 340, 258);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(panel.translated(5, 6), 16, 16);
    QLinearGradient paper(panel.topLeft(), panel.bottomLeft());
    paper.setColorAt(0.0, QColor(252, 250, 240));
    paper.setColorAt(1.0, QColor(242, 238, 222));
    p.setPen(OutlinePen(3.0));
    p.setBrush(paper);
    p.drawRoundedRect(panel, 16, 16);
    p.setPen(QPen(QColor(206, 190, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(6, 6, -6, -6), 11, 11);

    // KelmotMan on the left, his pursuers on the right, all looking at the menu.
    DrawCharacter(p, QPointF(78, 318), 2.5, Pose(FigureKind::Hero, 90));
    DrawKelmotovka(p, QPointF(70, 430), 46, 2.5);
    DrawCharacter(p, QPointF(566, 250), 1.9, Pose(FigureKind::Boss, 270));
    DrawCharacter(p, QPointF(548, 346), 2.0, Pose(FigureKind::Guard, 270));
    DrawCharacter(p, QPointF(584, 426), 2.0, Pose(FigureKind::Agent, 270));
    return image;
}

QImage IntroPicture() {
    QImage image = NewScreen();
    QPainter p(&image);
    PrepareAntialiased(p);
    DrawScene(p, OfficeFloor(), QPointF(-16, -40), 64);
    const QPointF hero(320, 292);
    Spotlight(p, image.rect(), hero, 300, QColor(6, 10, 28, 230));
    p.fillRect(QRectF(0, 0, kScreenWidth, 165), QColor(6, 10, 28, 120));

    const QPointF boss(118, 392), guard(530, 420), agent(560, 200);
    DrawCharacter(p, boss, 2.0, Pose(FigureKind::Boss, HeadingTowards(boss, hero)));
    DrawCharacter(p, guard, 2.1, Pose(FigureKind::Guard, HeadingTowards(guard, hero)));
    DrawCharacter(p, agent, 2.1, Pose(FigureKind::Agent, HeadingTowards(agent, hero)));
    FigurePose pose = Pose(FigureKind::Hero, 0);
    pose.bottleInHand = true;
    pose.reach = 0.35;
    DrawCharacter(p, hero, 3.2, pose);

    TitleLogo(p, QRectF(0, 16, kScreenWidth, 112), 80);
    OutlinedText(p, QRectF(0, 120, kScreenWidth, 36), QStringLiteral("Zelený KelmotMan zasahuje"), 24,
                 QColor(255, 226, 90));
    OutlinedText(p, QRectF(0, 440, kScreenWidth, 30), QStringLiteral("Stiskněte libovolnou klávesu"), 17,
                 QColor(240, 244, 255));
    return image;
}

QImage BriefingPicture() {
    QImage image = NewScreen();
    QPainter p(&image);
    PrepareAntialiased(p);

    // A wooden desk.
    QLinearGradient wood(0, 0, kScreenWidth, kScreenHeight);
    wood.setColorAt(0.0, pal::wood.lighter(115));
    wood.setColorAt(1.0, pal::woodDark);
    p.fillRect(image.rect(), wood);
    p.setPen(QPen(QColor(110, 66, 34, 90), 1.5));
    for (int i = 0; i < 26; ++i) {
        const double y = 9.0 + i * 19.0;
        QPainterPath grain;
        grain.moveTo(0, y);
        grain.cubicTo(200, y + 6 * std::sin(i * 1.7), 420, y - 7 * std::cos(i * 1.3), kScreenWidth, y + 3);
        p.drawPath(grain);
    }

    // The open folder with a tab and a red stamp.
    const QRectF folder(118, 34, 414, 436);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::shadow);
    p.drawRoundedRect(folder.translated(6, 7), 8, 8);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(130, 6, 150, 44), 8, 8);
    ShadedShape(p, tab, QColor(226, 190, 120), 10);
    ShadedRect(p, folder, QColor(232, 198, 128), 8, 8);
    PlainText(p, QRectF(130, 10, 150, 22), QStringLiteral("AKCE KELMOT"), 14, QColor(90, 60, 30), true,
              Qt::AlignHCenter | Qt::AlignTop);

    // The sheet the briefing is typed on: plain and light where the text goes.
    const QRectF sheet(146, 84, 364, 376);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 60));
    p.drawRect(sheet.translated(3, 4));
    p.setPen(QPen(QColor(170, 160, 140), 1.0));
    p.setBrush(QColor(252, 251, 245));
    p.drawRect(sheet);

    p.setPen(QPen(QColor(120, 128, 140), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Paper clip over the top edge, ending above the first line of text.
    p.drawRoundedRect(QRectF(250, 60, 14, 38), 7, 7);
    p.drawRoundedRect(QRectF(254, 66, 6, 26), 3, 3);

    // Stamp on the folder, above the sheet.
    p.save();
    p.translate(420, 58);
    p.rotate(-6);
    p.setPen(QPen(QColor(200, 30, 40, 210), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-88, -18, 176, 36), 4, 4);
    PlainText(p, QRectF(-88, -15, 176, 30), QStringLiteral("PŘÍSNĚ TAJNÉ"), 20, QColor(200, 30, 40, 220),
              true, Qt::AlignCenter);
    p.restore();

    // A photo of the agent in the field, pinned beside the folder.
    p.save();
    p.translate(62, 140);
    p.rotate(-7);
    const QRectF photo(-52, -62, 104, 124);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::shadow);
    p.drawRect(photo.translated(5, 6));
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    p.setBrush(QColor(250, 250, 246));
    p.drawRect(photo);
    const QRectF picture(-45, -55, 90, 90);
    p.setClipRect(picture);
    p.fillRect(picture, pal::floorTile);
    p.setClipping(false);
    p.setPen(QPen(QColor(196, 188, 164), 1.0));
    p.drawLine(QPointF(-45, -10), QPointF(45, -10));
    p.drawLine(QPointF(0, -55), QPointF(0, 35));
    FigurePose hero;
    hero.kind = FigureKind::Hero;
    hero.heading = 0;
    DrawFigure(p, QPointF(0, -8), 2.0, hero, 2.0);
    PlainText(p, QRectF(-48, 36, 96, 24), QStringLiteral("K-MAN"), 14, QColor(40, 40, 60), true,
              Qt::AlignCenter);
    p.restore();

    // A bottle of Kelmotovka and a pencil on the desk.
    DrawKelmotovka(p, QPointF(580, 300), 120, 2.5);
    p.save();
    p.translate(575, 400);
    p.rotate(-30);
    ShadedRect(p, QRectF(-50, -5, 90, 10), QColor(250, 200, 40), 2, 16);
    p.setPen(OutlinePen(1.5));
    p.setBrush(QColor(240, 210, 170));
    QPainterPath tip;
    tip.moveTo(40, -5);
    tip.lineTo(56, 0);
    tip.lineTo(40, 5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(236, 120, 140));
    p.drawRoundedRect(QRectF(-60, -5, 12, 10), 2, 2);
    p.restore();
    return image;
}

} // namespace kelmot::art::screens
