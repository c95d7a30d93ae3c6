/*
 * Builds the game's sprite sheet by painting each sprite's frames into the rectangles the shared
 * layout gives: tile images, actor frames, markers, the status strip, outside frames, wall edges
 * and digit figures. Anything drawn with transparency goes through PaintTransparent and
 * KeyedSprite, so its background becomes the key colour and its soft edges are blended over the
 * floor colour. PaintSheet returns the truecolour sheet, and ReduceSheetTo256 can then turn it
 * into an indexed image. In that image, pixels of the exact key colour get the reserved key index,
 * and every other pixel gets the nearest chosen colour.
 */
#include "assets/art/sheet.h"

#include "assets/art/actor_painter.h"
#include "assets/art/palette_reduce.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"

#include <QPainter>
#include <unordered_map>

namespace kelmot::art {

// Turns the shared layout's SheetRect into a QRect; the qualified call reaches the layout
// function, not this overload.
QRect SpriteFrameRect(int sprite, int frame) {
    const SheetRect r = kelmot::SpriteFrameRect(sprite, frame);
    return QRect(r.x, r.y, r.w, r.h);
}

// Sprites 0, 1, 3 and 4 map to the actor kind with the same number, and every other sprite (the
// tile sprite 2 included) gives -1. PaintSheet only calls it with those four.
int ActorKindOfSprite(int sprite) {
    switch (sprite) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 3:
        return 3;
    case 4:
        return 4;
    default:
        return -1;
    }
}

QImage KeyedSprite(const QImage& argb) {
    // Non-premultiplied ARGB32 makes qRed and the other channels straight colour values, which the
    // blend below needs.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb floor = pal::floorTile.rgb();
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Pixels with alpha below 40 count as empty and become the key colour, not a faint
            // tint.
            if (a < 40) {
                line[x] = kKeyRgb;
                continue;
            }
            // Rounded straight-alpha blend over the floor. For example, a = 128, colour 200 and
            // floor 100 give (25600 + 12700 + 127) / 255 = 150.
            const auto mix = [&](int c, int f) { return (c * a + f * (255 - a) + 127) / 255; };
            // AvoidKey keeps a blended colour from landing on the key by chance.
            line[x] = AvoidKey(qRgb(mix(qRed(in[x]), qRed(floor)), mix(qGreen(in[x]), qGreen(floor)),
                                    mix(qBlue(in[x]), qBlue(floor))));
        }
    }
    return out;
}

namespace {

template <typename PaintFn>
QImage PaintTransparent(int w, int h, PaintFn paint) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        PrepareAntialiased(p);
        paint(p);
    }
    return KeyedSprite(img);
}

} // namespace

QImage PaintSheet() {
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheet.fill(kKeyRgb);
    QPainter p(&sheet);
    // Source mode copies each drawn image's pixels, key-coloured ones included, instead of
    // blending them onto the key fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The tile sprite 2 gets one frame per tile code.
    for (int code = 0; code < SheetFrames(2); ++code)
        p.drawImage(SpriteFrameRect(2, code).topLeft(), TileImage(code));
    for (int sprite : {0, 1, 3, 4}) {
        const int kind = ActorKindOfSprite(sprite);
        for (int frame = 0; frame < SheetFrames(sprite); ++frame) {
            const QImage img =
                PaintTransparent(kCell, kCell, [&](QPainter& q) { PaintActorFrame(q, kind, frame); });
            p.drawImage(SpriteFrameRect(sprite, frame).topLeft(), img);
        }
    }
    for (int sprite : {5, 6, 7, 9}) {
        const QImage img = PaintTransparent(32, 32, [&](QPainter& q) { PaintMarker(q, sprite); });
        p.drawImage(SpriteFrameRect(sprite, 0).topLeft(), img);
    }
    const QImage strip = PaintTransparent(352, 32, [](QPainter& q) { PaintStatusStrip(q); });
    p.drawImage(SpriteFrameRect(8, 0).topLeft(), strip);
    for (int frame = 0; frame < SheetFrames(SpriteOutside); ++frame)
        p.drawImage(SpriteFrameRect(int{SpriteOutside}, frame).topLeft(), OutsideImage(frame));
    // Each wall-edge quarter gets four join sets, and WallEdgeFrame picks the frame slot for each.
    for (int quarter = QuarterNorthWest; quarter <= QuarterSouthEast; ++quarter) {
        for (const unsigned joins : {0u, JoinNorth | JoinSouth, JoinWest | JoinEast, 15u}) {
            const int32_t frame = WallEdgeFrame(quarter, joins);
            p.drawImage(SpriteFrameRect(WallEdgeSprite(quarter), frame).topLeft(),
                        WallEdgeImage(quarter, joins));
        }
    }
    // Every digit frame is painted into a 12 by 16 cell.
    for (int digit = 0; digit < SheetFrames(SpriteFigures); ++digit) {
        const QImage figure = PaintTransparent(12, 16, [&](QPainter& q) { PaintFigure(q, digit); });
        p.drawImage(SpriteFrameRect(int{SpriteFigures}, digit).topLeft(), figure);
    }
    p.end();
    // The painted sheet is returned as RGB888.
    return sheet.convertToFormat(QImage::Format_RGB888);
}

QImage ReduceSheetTo256(const QImage& sheet) {
    const QImage src = sheet.convertToFormat(QImage::Format_RGB32);
    // Up to 255 colours are chosen, leaving one slot free for the key.
    const QList<QRgb> chosen = ChoosePalette(src, kKeyRgb, 255);
    QList<QRgb> palette;
    // The palette puts the key at kKeyIndex and fills the other slots in order with chosen
    // colours, then pads with black. AvoidKey keeps any non-key entry from matching the key.
    for (int i = 0, c = 0; i < 256; ++i) {
        if (i == kKeyIndex) {
            palette.append(kKeyRgb);
        } else if (c < chosen.size()) {
            palette.append(AvoidKey(chosen[c++]));
        } else {
            palette.append(qRgb(0, 0, 0));
        }
    }
    // Only the chosen colours may stand for art pixels; the key index is kept for the key.
    QList<QRgb> artColours;
    QList<int> artIndex;
    for (int i = 0; i < 256; ++i) {
        // Slot i holds chosen[i] below the key index and chosen[i - 1] above it, so only slots
        // filled by a chosen colour become candidates. The black padding is never matched.
        if (i != kKeyIndex && (i < kKeyIndex ? i : i - 1) < chosen.size()) {
            artColours.append(palette[i]);
            artIndex.append(i);
        }
    }
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Each distinct colour runs through NearestIndex only once.
    std::unordered_map<QRgb, uchar> cache;
    // The alpha byte is forced to opaque on both sides, so the comparison and the cache look only
    // at RGB.
    const QRgb key = kKeyRgb | 0xff000000u;
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x] | 0xff000000u;
            if (c == key) {
                line[x] = uchar(kKeyIndex);
                continue;
            }
            auto it = cache.find(c);
            if (it == cache.end())
                it = cache.emplace(c, uchar(artIndex[NearestIndex(artColours, c)])).first;
            line[x] = it->second;
        }
    }
    return out;
}

} // namespace kelmot::art
