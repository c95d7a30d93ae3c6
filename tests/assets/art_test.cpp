// The painted art: tiles free of the key colour, wall pieces that join without seams,
// the sheet's layout and its 256-colour version, the editor's pictures.
#include "assets/art/editor_pictures.h"
#include "assets/art/sheet.h"
#include "assets/art/style.h"
#include "assets/art/tile_painter.h"
#include "common/tiles.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace kelmot::art {
namespace {

// The sheets are painted once for all tests.
const QImage& Sheet() {
    static const QImage sheet = PaintSheet().convertToFormat(QImage::Format_RGB32);
    return sheet;
}
const QImage& Sheet256() {
    static const QImage sheet = ReduceSheetTo256(PaintSheet());
    return sheet;
}

int ChannelDiff(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(ArtKeyColour, ColoursNearTheKeyAreMovedOffIt) {
    const QRgb cases[] = {kKeyRgb, qRgb(208, 204, 208), qRgb(215, 207, 215), qRgb(216, 208, 217),
                          qRgb(210, 204, 210)};
    for (QRgb c : cases) {
        EXPECT_TRUE(LooksLikeKey(c)) << std::hex << c;
        EXPECT_FALSE(LooksLikeKey(AvoidKey(c))) << std::hex << c;
        EXPECT_LE(ChannelDiff(c, AvoidKey(c)), 10) << std::hex << c;
    }
    EXPECT_EQ(AvoidKey(qRgb(226, 220, 196)), qRgb(226, 220, 196));
    EXPECT_EQ(Rgb565(kKeyRgb), kKeyRgb565);
}

TEST(ArtKeyColour, NoTilePixelIsTakenForTheKey) {
    for (int code = 0; code <= TileFlushLast; ++code) {
        const QImage tile = TileImage(code);
        ASSERT_EQ(tile.size(), QSize(64, 64)) << code;
        int keyed = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                keyed += Rgb565(tile.pixel(x, y)) == kKeyRgb565 || qAlpha(tile.pixel(x, y)) != 255;
        EXPECT_EQ(keyed, 0) << "tile " << code;
    }
}

TEST(ArtKeyColour, OnlyTheBackgroundOfTheSheetHasTheKey) {
    const QImage& sheet = Sheet();
    ASSERT_EQ(sheet.size(), QSize(kSheetWidth, kSheetHeight));
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb c = sheet.pixel(x, y);
            if (Rgb565(c) == kKeyRgb565) {
                ASSERT_EQ(c & 0xffffffu, kKeyRgb & 0xffffffu) << x << "," << y;
            }
        }
    // Painted places hold art, empty places the key.
    EXPECT_NE(sheet.pixel(SpriteFrameRect(0, 0).center()) & 0xffffffu, kKeyRgb & 0xffffffu);
    EXPECT_EQ(sheet.pixel(639, 2630) & 0xffffffu, kKeyRgb & 0xffffffu); // right of the markers
    EXPECT_EQ(sheet.pixel(0, 0) & 0xffffffu, kKeyRgb & 0xffffffu);      // corner of a hero frame
}

// ---- Wall pieces ------------------------------------------------------------------------------

enum Side { West, South, East, North };

unsigned JoinBit(Side s) {
    switch (s) {
    case West:
        return JoinWest;
    case South:
        return JoinSouth;
    case East:
        return JoinEast;
    default:
        return JoinNorth;
    }
}

// Pixel i (0..63) of the line `depth` pixels in from a tile's edge on one side.
QRgb EdgePixel(const QImage& tile, Side side, int i, int depth = 0) {
    switch (side) {
    case West:
        return tile.pixel(depth, i);
    case East:
        return tile.pixel(63 - depth, i);
    case North:
        return tile.pixel(i, depth);
    default:
        return tile.pixel(i, 63 - depth);
    }
}

TEST(ArtWalls, JoiningPiecesMeetWithoutASeam) {
    // Every piece that joins east (south) beside every piece that joins west (north): across the
    // wall band (outline to outline) the last four lines of one and the first four lines of the
    // other must all look alike, so the wall runs on over the edge with no line or step in it.
    // The floor beside the band may differ: its grout line runs along the west edge.
    QImage tiles[23];
    for (int code = 1; code <= TileWallLast; ++code)
        tiles[code] = TileImage(code);
    const QRgb floorColour = TileImage(TileFloor).pixel(32, 32);
    for (int a = 1; a <= TileWallLast; ++a) {
        for (int b = 1; b <= TileWallLast; ++b) {
            for (const auto& [out, in] : {std::pair{East, West}, std::pair{South, North}}) {
                if (!(WallJoins(a) & JoinBit(out)) || !(WallJoins(b) & JoinBit(in)))
                    continue;
                int worst = 0;
                for (int i = 16; i <= 47; ++i) {
                    const QRgb inner = EdgePixel(tiles[a], out, i, 3);
                    for (int depth = 0; depth < 4; ++depth) {
                        worst = std::max(worst, ChannelDiff(EdgePixel(tiles[a], out, i, depth), inner));
                        worst = std::max(worst, ChannelDiff(EdgePixel(tiles[b], in, i, depth), inner));
                    }
                }
                EXPECT_LE(worst, 6) << "piece " << a << " meets piece " << b
                                    << (out == East ? " east" : " south");
                // The middle of a joining edge is wall, not floor.
                EXPECT_GT(ChannelDiff(EdgePixel(tiles[a], out, 32), floorColour), 40) << a;
            }
        }
    }
}

TEST(ArtWalls, SidesThatDoNotJoinShowFloor) {
    const QImage floor = TileImage(TileFloor);
    for (int code = 1; code <= TileWallLast; ++code) {
        const QImage tile = TileImage(code);
        for (Side side : {West, South, East, North}) {
            if (WallJoins(code) & JoinBit(side))
                continue;
            int worst = 0;
            for (int i = 0; i < 64; ++i)
                worst = std::max(worst, ChannelDiff(EdgePixel(tile, side, i), EdgePixel(floor, side, i)));
            EXPECT_LE(worst, 4) << "piece " << code << " side " << side;
        }
    }
}

TEST(ArtWalls, PavementOverAQuarterMeetsTheWallWithNoFloorBetween) {
    // The game draws a wall piece and then, over each quarter that faces the outside, its
    // pavement quarter, whose key colour lets the wall show. No floor may be left between the
    // two, and the wall must show in every quarter (its middle reaches into all four).
    for (int code = 1; code <= TileWallLast; ++code) {
        const unsigned joins = WallJoins(code);
        if (joins == 0)
            continue; // the pillar keeps its floor
        const QImage tile = TileImage(code).convertToFormat(QImage::Format_RGB32);
        for (int quarter = QuarterNorthWest; quarter <= QuarterSouthEast; ++quarter) {
            const QImage edge = WallEdgeImage(quarter, joins).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(edge.size(), QSize(32, 32));
            const int ox = (quarter & 1) != 0 ? 32 : 0, oy = quarter >= QuarterSouthWest ? 32 : 0;
            int wall = 0, floor = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const bool key = (edge.pixel(x, y) & 0xffffffu) == (kKeyRgb & 0xffffffu);
                    const QRgb shown = key ? tile.pixel(ox + x, oy + y) : edge.pixel(x, y);
                    wall += key;
                    floor += ChannelDiff(shown, pal::floorTile.rgb()) <= 16 ||
                             ChannelDiff(shown, pal::floorGrout.rgb()) <= 8;
                }
            EXPECT_EQ(floor, 0) << "piece " << code << " quarter " << quarter;
            EXPECT_GT(wall, 100) << "piece " << code << " quarter " << quarter;
        }
    }
}

TEST(ArtWalls, TheFourLooksOfAStraightRunDiffer) {
    for (int first : {1, 5}) {
        std::set<qint64> sums;
        for (int look = 0; look < kWallLooks; ++look) {
            const QImage tile = TileImage(first + look);
            qint64 sum = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    sum += qint64(tile.pixel(x, y) & 0xffffffu) * (x + 64 * y + 1);
            sums.insert(sum);
        }
        EXPECT_EQ(sums.size(), size_t(kWallLooks)) << first;
    }
}

TEST(ArtItems, TheExitSignsAccentStandsClearOfTheSignsEdge) {
    // "VÝCHOD": white letters on the green sign along the tile's top. The accent of the Ý must be
    // there, above the capitals, with green between it and the sign's dark edge (rows 0 and 1).
    const QImage exit = TileImage(TileExit);
    const auto light = [&](int x, int y) {
        const QRgb c = exit.pixel(x, y);
        return qRed(c) > 170 && qGreen(c) > 170 && qBlue(c) > 170;
    };
    const auto lightInRow = [&](int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += light(x, y);
        return n;
    };
    EXPECT_EQ(ChannelDiff(exit.pixel(32, 0), pal::outline.rgb()), 0);
    for (int y = 2; y <= 3; ++y)
        EXPECT_EQ(lightInRow(y, 6, 58), 0) << "row " << y;
    int accent = 0;
    for (int y = 4; y <= 7; ++y)
        accent += lightInRow(y, 12, 26);
    EXPECT_GT(accent, 2);
    EXPECT_GT(lightInRow(12, 6, 58), 10); // the capitals
}

// ---- Sheet layout -----------------------------------------------------------------------------

TEST(ArtSheet, FramesLieWhereTheRowAndColumnRuleSays) {
    EXPECT_EQ(SpriteFrameRect(2, 0), QRect(0, 1664, 64, 64));
    EXPECT_EQ(SpriteFrameRect(2, 29), QRect(576, 1792, 64, 64));
    EXPECT_EQ(SpriteFrameRect(2, 150), QRect(0, 2624, 64, 64));
    EXPECT_EQ(SpriteFrameRect(2, 153), QRect(192, 2624, 64, 64));
    EXPECT_EQ(SpriteFrameRect(0, 134), QRect(256, 832, 64, 64));
    EXPECT_EQ(SpriteFrameRect(0, 149), QRect(576, 896, 64, 64));
    EXPECT_EQ(SpriteFrameRect(4, 107), QRect(448, 4032, 64, 64));
    EXPECT_EQ(SpriteFrameRect(8, 0), QRect(260, 2656, 352, 32));
}

TEST(ArtSheet, NoTwoFramesOverlapAndAllFitOnTheSheet) {
    std::vector<std::pair<QRect, int>> rects;
    for (int sprite = 0; sprite < int(kSpriteLayouts.size()); ++sprite)
        for (int f = 0; f < SheetFrames(sprite); ++f)
            rects.push_back({SpriteFrameRect(sprite, f), sprite * 1000 + f});
    const QRect sheet(0, 0, kSheetWidth, kSheetHeight);
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(sheet.contains(rects[i].first)) << rects[i].second;
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].first.intersects(rects[j].first))
                << rects[i].second << " / " << rects[j].second;
    }
}

TEST(ArtSheet, EachTileFrameHoldsItsTile) {
    for (int code : {0, 1, 13, 22, 29, 30, 61, 114, 115, 127, 134, 135, 149, 150, 153}) {
        const QImage onSheet = Sheet().copy(SpriteFrameRect(2, code));
        EXPECT_EQ(onSheet, TileImage(code).convertToFormat(QImage::Format_RGB32)) << code;
    }
    // Codes without a picture of their own are plain floor; a flushing toilet is not.
    const QImage floor = TileImage(TileFloor);
    for (int code : {61, 118, 128, 129})
        EXPECT_EQ(TileImage(code), floor) << code;
    EXPECT_NE(TileImage(140), TileImage(TileToilet));
    EXPECT_NE(TileImage(140), TileImage(141));
}

TEST(ArtSheet, TheColourReducedSheetKeepsTheKeyAndTheLook) {
    const QImage& full = Sheet();
    const QImage& reduced = Sheet256();
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    ASSERT_EQ(reduced.size(), full.size());
    ASSERT_EQ(reduced.colorCount(), 256);
    EXPECT_EQ(reduced.color(kKeyIndex) & 0xffffffu, kKeyRgb & 0xffffffu);
    for (int i = 0; i < 256; ++i)
        if (i != kKeyIndex) {
            EXPECT_FALSE(LooksLikeKey(reduced.color(i))) << "palette entry " << i;
        }
    qint64 error = 0, pixels = 0;
    for (int y = 0; y < full.height(); ++y) {
        const uchar* line = reduced.constScanLine(y);
        for (int x = 0; x < full.width(); ++x) {
            const bool key = (full.pixel(x, y) & 0xffffffu) == (kKeyRgb & 0xffffffu);
            ASSERT_EQ(line[x] == kKeyIndex, key) << x << "," << y;
            if (!key) {
                error += ChannelDiff(full.pixel(x, y), reduced.color(line[x]));
                ++pixels;
            }
        }
    }
    // A good palette keeps the art close to the truecolour version on average.
    EXPECT_LT(double(error) / double(pixels), 6.0);
}

TEST(ArtSheet, PaintingIsRepeatable) {
    EXPECT_EQ(PaintSheet().convertToFormat(QImage::Format_RGB32), Sheet());
}

// ---- Editor pictures --------------------------------------------------------------------------

TEST(ArtEditor, TileSheetCellsAreTheTilesWithActorsAt135To138) {
    const QImage pic = PaintEditPic();
    ASSERT_EQ(pic.size(), QSize(640, 896));
    const QImage floor = TileImage(TileFloor).convertToFormat(QImage::Format_RGB32);
    for (int c = 0; c < 140; ++c) {
        const QImage cell = pic.copy((c % 10) * 64, (c / 10) * 64, 64, 64);
        if (c >= TileHeroStart && c <= TileSecret)
            EXPECT_NE(cell, floor) << c;
        else if (c > TileSecret)
            EXPECT_EQ(cell, floor) << c;
        else
            EXPECT_EQ(cell, TileImage(c).convertToFormat(QImage::Format_RGB32)) << c;
    }
}

TEST(ArtEditor, EveryPaletteButtonHasAPictureOfItsSize) {
    const auto pictures = PaintPalettePictures();
    EXPECT_EQ(pictures.size(), 26u);
    std::set<QString> names;
    for (const PalettePicture& pic : pictures) {
        names.insert(pic.fileName);
        const bool large =
            pic.fileName == "pal_27.png" || pic.fileName == "pal_28.png" || pic.fileName == "pal_29.png";
        EXPECT_EQ(pic.image.size(), large ? QSize(64, 64) : QSize(48, 48)) << pic.fileName.toStdString();
    }
    EXPECT_EQ(names.size(), pictures.size());
    for (const char* name :
         {"pal_0.png", "pal_1.png", "pal_134.png", "pal_roomA.png", "pal_roomH.png", "pal_138.png"})
        EXPECT_TRUE(names.count(QString::fromLatin1(name))) << name;
}

} // namespace
} // namespace kelmot::art
