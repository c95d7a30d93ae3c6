/*
 * Renders one reference picture of all the game art. Each section shows every frame of one sprite
 * from the PaintSheet sheet, twenty per row, each with its frame number; the markers with the
 * status strip and a small sample map follow. SpriteCutOut takes frames out of the sheet and
 * clears their key-colour pixels, and every section except the tiles is drawn over a floor tile.
 * SampleMap fills a grid of tile codes in three passes (walls from their neighbours, then room
 * stamps, then single items) and draws actors over it. The image height is worked out first from
 * the same title, row and map sizes that the drawing steps use later.
 */
#include "assets/art/contact_sheet.h"

#include "assets/art/actor_painter.h"
#include "assets/art/sheet.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"
#include "common/tiles.h"

#include <QPainter>
#include <array>

namespace kelmot::art {

namespace {

// A frame slot is 64 pixels of frame plus 4 of gap across, and 64 of frame, a 16-pixel number
// label and 2 spare pixels down.
constexpr int kPerRow = 20;
constexpr int kPitchX = 68;
constexpr int kPitchY = 82;
constexpr int kTitle = 28;

struct Section {
    QString title;
    int sprite; // sprite of the sheet whose frames are shown
};

// A small sample map, to judge how the pieces look together: '#' walls (their pieces chosen
// from their neighbours), '.' floor; rooms, items and actors are set on it below.
constexpr std::array<const char*, 9> kSampleMap{
    "#####################", "#.......#...........#", "#.......#...........#",
    "#.......#....#......#", "#.......###.###.....#", "#............#......#",
    "#...................#", "#.........#.........#", "#####################"};
// Each row string of kSampleMap holds exactly this many characters, and isWall indexes them up to
// this width.
constexpr int kSampleWidth = 21;
constexpr int kSampleHeight = int(kSampleMap.size());

// A sheet frame with its key-colour pixels made transparent.
QImage SpriteCutOut(const QImage& sheet, int sprite, int frame) {
    // ARGB32 gives each pixel an alpha channel, so clearing a pixel to 0 makes it fully
    // transparent. The test masks out alpha and matches on the RGB bits only.
    QImage cell = sheet.copy(SpriteFrameRect(sprite, frame)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            if ((line[x] & 0xffffffu) == (kKeyRgb & 0xffffffu))
                line[x] = 0;
    }
    return cell;
}

QImage SampleMap(const QImage& sheet) {
    // Zero-initialised, so every non-wall cell keeps code 0, the same code drawn as floor under
    // the actor frames.
    std::array<std::array<int, kSampleWidth>, kSampleHeight> cells{};
    const auto isWall = [](int x, int y) {
        // Cells outside the map count as non-wall, so border walls get no join pointing outwards.
        return x >= 0 && y >= 0 && x < kSampleWidth && y < kSampleHeight && kSampleMap[y][x] == '#';
    };
    int look = 0;
    for (int y = 0; y < kSampleHeight; ++y) {
        for (int x = 0; x < kSampleWidth; ++x) {
            if (!isWall(x, y))
                continue;
            const unsigned joins = (isWall(x - 1, y) ? JoinWest : 0u) | (isWall(x + 1, y) ? JoinEast : 0u) |
                                   (isWall(x, y - 1) ? JoinNorth : 0u) | (isWall(x, y + 1) ? JoinSouth : 0u);
            int code = WallPieceForJoins(joins);
            // The counter advances only on these pieces, in row-by-row scan order, so moving one
            // wall changes the look of every later such piece.
            if (code == 1 || code == 5)
                code += (look++ * 7) % kWallLooks; // every look of a straight run shows up
            cells[y][x] = code;
        }
    }
    const auto stamp = [&](int room, int x0, int y0) {
        for (int r = 0; r < kRoomStamps[room].height; ++r)
            for (int c = 0; c < kRoomStamps[room].width; ++c)
                cells[y0 + r][x0 + c] = RoomStampCode(room, c, r);
    };
    // Stamps overwrite walls and items overwrite stamps. Each stamp's top-left corner goes at the
    // given column and row.
    stamp(0, 1, 1);
    stamp(4, 4, 1);
    stamp(6, 15, 1);
    // Each entry is column, row, tile code.
    const int items[][3] = {{2, 6, TileToilet},       {5, 6, TileMoney},  {6, 6, TileTeleport},
                            {7, 6, TileLife},         {11, 7, TileExit},  {12, 6, TilePuddle},
                            {16, 5, TileChair},       {17, 5, TileCrate}, {18, 6, TileFlowerpot},
                            {14, 7, TileBinA},        {15, 7, TileBinB},  {11, 5, TileTable},
                            {17, 4, TileBottlePlaced}};
    for (const auto& item : items)
        cells[item[1]][item[0]] = item[2];
    QImage map(kSampleWidth * kCell, kSampleHeight * kCell, QImage::Format_RGB32);
    QPainter p(&map);
    for (int y = 0; y < kSampleHeight; ++y)
        for (int x = 0; x < kSampleWidth; ++x)
            p.drawImage(x * kCell, y * kCell, sheet.copy(SpriteFrameRect(2, cells[y][x])));
    // Each entry is sprite, frame, column, row. Actors are key-cut and drawn over the finished
    // tiles.
    const int actors[][4] = {{0, 72, 9, 5}, {1, 24, 3, 5}, {3, 48, 9, 2}, {4, 0, 19, 6}};
    for (const auto& a : actors)
        p.drawImage(a[2] * kCell, a[3] * kCell, SpriteCutOut(sheet, a[0], a[1]));
    return map;
}

} // namespace

QImage PaintContactSheet() {
    const QImage sheet = PaintSheet();
    const Section sections[] = {{QStringLiteral("Dlaždice (sprite 2), snímek = kód"), 2},
                                {QStringLiteral("KelmotMan (sprite 0)"), 0},
                                {QStringLiteral("Boss (sprite 1)"), 1},
                                {QStringLiteral("Stráž (sprite 3)"), 3},
                                {QStringLiteral("Tajný agent (sprite 4)"), 4},
                                {QStringLiteral("Venek budovy (sprite 10)"), SpriteOutside},
                                {QStringLiteral("Číslice počtů (sprite 11)"), SpriteFigures}};
    // Starts with the 8-pixel top margin. Each section adds its title and its rows rounded up: for
    // example, 45 frames take (45 + 19) / 20 = 3 rows of 82 pixels.
    int height = 8;
    for (const Section& s : sections)
        height += kTitle + (SheetFrames(s.sprite) + kPerRow - 1) / kPerRow * kPitchY;
    // Mirrors the drawing steps at the end: marker title, the 48-pixel marker row, map title and
    // map. Any change to those steps must be made here too.
    height += kTitle + 48 + kTitle + kSampleHeight * kCell;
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
        const int frames = SheetFrames(s.sprite);
        for (int f = 0; f < frames; ++f) {
            const int x = 8 + (f % kPerRow) * kPitchX;
            const int top = y + (f / kPerRow) * kPitchY;
            // Actors stand on floor so they show as in the game; the key colour stays visible
            // nowhere but in the sheet itself.
            if (s.sprite != 2)
                p.drawImage(x, top, floor);
            p.drawImage(x, top, SpriteCutOut(sheet, s.sprite, f));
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
    // The markers go left to right with 12 pixels between them, and the 48-pixel step after the
    // row is the space the height calculation reserves for it.
    for (int sprite : {5, 7, 6, 9, 8}) {
        const QRect r = SpriteFrameRect(sprite, 0);
        p.drawImage(x, y, sheet.copy(r));
        x += r.width() + 12;
    }
    y += 48;
    p.setFont(ArtFont(16));
    p.setPen(pal::white);
    p.drawText(QRect(8, y, out.width() - 16, kTitle), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ukázka mapy"));
    y += kTitle;
    p.drawImage(8, y, SampleMap(sheet));
    return out;
}

} // namespace kelmot::art
