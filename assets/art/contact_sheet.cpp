#include "assets/art/contact_sheet.h"

#include "assets/art/actor_painter.h"
#include "assets/art/sheet.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"

#include <QPainter>

namespace kelmot::art {

namespace {

constexpr int kPerRow = 20;
constexpr int kPitchX = 68;
constexpr int kPitchY = 82;
constexpr int kTitle = 28;

struct Section {
    QString title;
    int sprite; // sprite of the sheet whose frames are shown
};

} // namespace

QImage PaintContactSheet() {
    const QImage sheet = PaintSheet();
    const Section sections[] = {{QStringLiteral("Dlaždice (sprite 2), snímek = kód"), 2},
                                {QStringLiteral("KelmotMan (sprite 0)"), 0},
                                {QStringLiteral("Boss (sprite 1)"), 1},
                                {QStringLiteral("Stráž (sprite 3)"), 3},
                                {QStringLiteral("Tajný agent (sprite 4)"), 4}};
    int height = 8;
    for (const Section& s : sections)
        height += kTitle + (kSpriteAreas[s.sprite].frames + kPerRow - 1) / kPerRow * kPitchY;
    height += kTitle + 48;
    QImage out(kPerRow * kPitchX + 8, height, QImage::Format_RGB32);
    out.fill(QColor(58, 62, 74));
    QPainter p(&out);
    PrepareAntialiased(p);
    const QImage floor = TileImage(0);
    int y = 8;
    for (const Section& s : sections) {
        p.setFont(ArtFont(16));
        p.setPen(pal::white);
        p.drawText(QRect(8, y, out.width() - 16, kTitle), Qt::AlignLeft | Qt::AlignVCenter, s.title);
        y += kTitle;
        const int frames = kSpriteAreas[s.sprite].frames;
        for (int f = 0; f < frames; ++f) {
            const int x = 8 + (f % kPerRow) * kPitchX;
            const int top = y + (f / kPerRow) * kPitchY;
            // Actors stand on floor so they show as in the game; the key colour stays visible
            // nowhere but in the sheet itself.
            if (s.sprite != 2)
                p.drawImage(x, top, floor);
            QImage cell = sheet.copy(SpriteFrameRect(s.sprite, f)).convertToFormat(QImage::Format_ARGB32);
            if (s.sprite != 2) {
                for (int yy = 0; yy < cell.height(); ++yy) {
                    auto* line = reinterpret_cast<QRgb*>(cell.scanLine(yy));
                    for (int xx = 0; xx < cell.width(); ++xx)
                        if ((line[xx] & 0xffffffu) == (kKeyRgb & 0xffffffu))
                            line[xx] = 0;
                }
            }
            p.drawImage(x, top, cell);
            p.setFont(ArtFont(11, false));
            p.setPen(QColor(230, 230, 230));
            p.drawText(QRect(x, top + 64, 64, 16), Qt::AlignCenter, QString::number(f));
        }
        y += (frames + kPerRow - 1) / kPerRow * kPitchY;
    }
    p.setFont(ArtFont(16));
    p.setPen(pal::white);
    p.drawText(QRect(8, y, out.width() - 16, kTitle), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ukazatele 5, 7, 6, 9 a stavový pruh 8"));
    y += kTitle;
    int x = 8;
    for (int sprite : {5, 7, 6, 9, 8}) {
        const QRect r = SpriteFrameRect(sprite, 0);
        p.drawImage(x, y, sheet.copy(r));
        x += r.width() + 12;
    }
    return out;
}

} // namespace kelmot::art
