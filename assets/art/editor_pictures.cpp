#include "assets/art/editor_pictures.h"

#include "assets/art/actor_painter.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"
#include "common/tiles.h"

#include <QPainter>

namespace kelmot::art {

namespace {

// Cell picture of a code as the editor shows it: tiles as in the game, actors on floor,
// floor for codes no map of the editor holds.
QImage EditorCell(int code) {
    if (code > TileSecret)
        return TileImage(TileFloor);
    QImage img = TileImage(code >= TileHeroStart && code <= TileSecret ? TileFloor : code);
    if (code >= TileHeroStart && code <= TileSecret) {
        static constexpr int kKinds[] = {0, 1, 3, 4};
        QPainter p(&img);
        PrepareAntialiased(p);
        PaintActorFrame(p, kKinds[code - TileHeroStart], kStandingFrame);
    }
    return img;
}

QImage Scaled(const QImage& img, int size) {
    return img.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A whole room stamp as one picture, bottle spot included.
QImage RoomPicture(int room) {
    const RoomStamp& s = kRoomStamps[room];
    QImage img(s.width * kCell, s.height * kCell, QImage::Format_RGB32);
    QPainter p(&img);
    for (int row = 0; row < s.height; ++row)
        for (int col = 0; col < s.width; ++col)
            p.drawImage(col * kCell, row * kCell, TileImage(RoomStampCode(room, col, row)));
    return img;
}

} // namespace

QImage PaintEditPic() {
    QImage sheet(kEditPicColumns * kCell, kEditPicRows * kCell, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int c = 0; c < kEditPicColumns * kEditPicRows; ++c)
        p.drawImage((c % kEditPicColumns) * kCell, (c / kEditPicColumns) * kCell, EditorCell(c));
    return sheet;
}

std::vector<PalettePicture> PaintPalettePictures() {
    std::vector<PalettePicture> out;
    const int singles[] = {TileFloor, TileChair,     TileTable,  TileCrate, TileFlowerpot, TileToilet,
                           TileBinA,  TileBinB,      TilePuddle, TileMoney, TileTeleport,  TileLife,
                           TileExit,  TileHeroStart, TileBoss,   TileGuard, TileSecret};
    for (int code : singles) {
        const bool large = code == TileBinA || code == TileBinB || code == TilePuddle;
        out.push_back({QStringLiteral("pal_%1.png").arg(code), Scaled(EditorCell(code), large ? 64 : 48)});
    }
    // The wall button shows a wall crossing, which reads as "walls" at a glance.
    out.push_back({QStringLiteral("pal_1.png"), Scaled(EditorCell(13), 48)});
    const QColor paletteBackground(180, 205, 228);
    for (int room = 0; room < kRoomCount; ++room) {
        QImage img(48, 48, QImage::Format_RGB32);
        img.fill(paletteBackground);
        const QImage room48 = Scaled(RoomPicture(room), 48);
        QPainter p(&img);
        p.drawImage((48 - room48.width()) / 2, (48 - room48.height()) / 2, room48);
        p.end();
        out.push_back({QStringLiteral("pal_room%1.png").arg(QChar(kRoomStamps[room].letter)), img});
    }
    return out;
}

} // namespace kelmot::art
