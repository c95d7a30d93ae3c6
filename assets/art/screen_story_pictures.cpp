// The story in three pictures: why KelmotMan puts a bottle of Kelmotovka in every room.
#include "assets/art/screen_painter.h"
#include "assets/art/screen_parts.h"
#include "assets/art/screen_pictures.h"
#include "assets/art/style.h"

#include <cmath>
#include <numbers>

namespace kelmot::art::screens {

namespace {

const QRectF kPanel(14, 14, 612, 452);

// The page, the panel's scene (clipped to the panel), then the panel's frame.
template <typename Content>
QImage Page(int number, const QImage& scene, QPointF origin, Content content) {
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    image.fill(QColor(250, 246, 236));
    QPainter p(&image);
    PrepareAntialiased(p);
    p.save();
    p.setClipRect(kPanel);
    DrawScene(p, scene, origin, 64);
    content(p);
    p.restore();
    p.setPen(QPen(pal::outline, 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kPanel);
    // Page number in the corner.
    const QRectF badge(kPanel.right() - 46, kPanel.bottom() - 34, 38, 26);
    p.setPen(OutlinePen(2.0));
    p.setBrush(QColor(255, 255, 252));
    p.drawRoundedRect(badge, 6, 6);
    PlainText(p, badge, QStringLiteral("%1/3").arg(number), 14, QColor(30, 30, 40), true, Qt::AlignCenter);
    return image;
}

QImage BossPage() {
    // The director in front of his office, announcing the ban to his guards and agents.
    const QImage scene = TileScene({
        "##########",
        "#DDD#....#",
        "#DDD#.x..#",
        "#DDD#....#",
        "#D*D.....#",
        "#........#",
        "#.f......#",
        "##########",
    });
    return Page(1, scene, QPointF(-8, -20), [](QPainter& p) {
        const QPointF boss(152, 300);
        DrawCharacter(p, boss, 1.9, Pose(FigureKind::Boss, 150));
        const QPointF guard1(300, 380), guard2(390, 350), agent(470, 410);
        DrawCharacter(p, guard1, 1.8, Pose(FigureKind::Guard, HeadingTowards(guard1, boss)));
        DrawCharacter(p, guard2, 1.8, Pose(FigureKind::Guard, HeadingTowards(guard2, boss)));
        DrawCharacter(p, agent, 1.8, Pose(FigureKind::Agent, HeadingTowards(agent, boss)));
        Caption(p, QPointF(300, 26), 314,
                QStringLiteral("Jednoho dne vyhlásil ředitel Úřadu v celé budově přísnou prohibici."));
        SpeechBubble(p, QPointF(250, 150), 340,
                     QStringLiteral("Od zítřka ani kapka! Ochranka a tajní budou hlídat každou místnost!"),
                     boss + QPointF(26, -20), 18);
    });
}

QImage CellarPage() {
    // KelmotMan among his crates of Kelmotovka in the cellar.
    const QImage scene = TileScene({
        "##########",
        "#xx....xx#",
        "#x......x#",
        "#.......k#",
        "#x.......#",
        "#x......x#",
        "#xx.f..xx#",
        "##########",
    });
    return Page(2, scene, QPointF(-8, -20), [](QPainter& p) {
        // A cellar lit by one bulb above KelmotMan.
        Spotlight(p, kPanel, QPointF(316, 280), 380, QColor(40, 24, 10, 170));
        // Bottles standing on the crates.
        const QPointF bottles[] = {{80, 90},  {100, 96}, {140, 88},  {476, 92},  {500, 86},  {520, 94},
                                   {76, 352}, {96, 410}, {130, 412}, {540, 350}, {520, 408}, {556, 412}};
        for (QPointF b : bottles) {
            DrawKelmotovka(p, b, 40, 2.0);
        }
        const QPointF hero(316, 300);
        FigurePose pose = Pose(FigureKind::Hero, 200);
        pose.bottleInHand = true;
        pose.reach = 0.3;
        DrawCharacter(p, hero, 2.8, pose);
        Caption(p, QPointF(26, 26), 340,
                QStringLiteral("Zaměstnanci posmutněli. Jen Zelený KelmotMan se s tím nesmířil. "
                               "Ve sklepě měl zásobu Kelmotovky…"));
        SpeechBubble(p, QPointF(170, 128), 340,
                     QStringLiteral("Úřad bez Kelmotovky? To nedopustím! Každá místnost dostane svou láhev."),
                     hero + QPointF(0, -46), 18);
    });
}

QImage NightPage() {
    // In the building at night: one bottle in place, the next one going down, a guard near.
    const QImage scene = TileScene({
        "##########",
        "#AAA.EEEE#",
        "#AAA.EEEE#",
        "#AAA.EvEE#",
        "#A*A.....#",
        "#........#",
        "#X.......#",
        "##########",
    });
    return Page(3, scene, QPointF(-8, -20), [](QPainter& p) {
        // Night: blue dimming with the light of a torch round the hero.
        const QPointF hero(152, 262);
        Spotlight(p, kPanel, hero, 340, QColor(10, 16, 50, 190));
        FigurePose pose = Pose(FigureKind::Hero, 0);
        pose.bend = 0.7;
        pose.reach = 0.8;
        pose.bottleInHand = true;
        DrawCharacter(p, hero, 1.8, pose);
        const QPointF guard(520, 330);
        FigurePose g = Pose(FigureKind::Guard, HeadingTowards(guard, hero));
        g.stride = 0.8;
        DrawCharacter(p, guard, 1.8, g);
        Caption(p, QPointF(250, 26), 360,
                QStringLiteral("Jedné noci se vydal do budovy. Do každé místnosti postaví jednu láhev."));
        SpeechBubble(p, QPointF(150, 340), 300,
                     QStringLiteral("Láhev je na místě. Teď honem do další místnosti!"),
                     hero + QPointF(20, 30), 17);
        SpeechBubble(p, QPointF(400, 200), 210, QStringLiteral("Stůj! Kdo je tam?"), guard + QPointF(0, -26),
                     18);
    });
}

} // namespace

QImage StoryPicture(int page) {
    switch (page) {
    case 1:
        return BossPage();
    case 2:
        return CellarPage();
    default:
        return NightPage();
    }
}

} // namespace kelmot::art::screens
