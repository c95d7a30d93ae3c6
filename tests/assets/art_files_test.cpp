// The picture files the build wrote into the data folder, checked as the programs will load
// them: PNG inside the sheets (truecolour, and 256 colours with the key at index 248), a real
// JPEG for the editor, real 24-bit BMP pictures, the palette pictures at their sizes.
#include "assets/art/editor_pictures.h"
#include "assets/art/sheet.h"
#include "assets/art/style.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace kelmot::art {
namespace {

QByteArray ReadDist(const char* name) {
    QFile file(QString::fromUtf8(KELMOT_DIST_DIR) + "/" + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 BigEndian32(const QByteArray& b, int at) {
    return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) |
           (quint32(uchar(b[at + 2])) << 8) | quint32(uchar(b[at + 3]));
}

int LittleEndian16(const QByteArray& b, int at) {
    return uchar(b[at]) | (uchar(b[at + 1]) << 8);
}

// Colour type of a PNG file (2 truecolour, 3 palette, 6 with alpha), or -1.
int PngColourType(const QByteArray& png) {
    if (png.size() < 33 || !png.startsWith("\x89PNG\r\n\x1a\n") || png.mid(12, 4) != "IHDR")
        return -1;
    return uchar(png[25]);
}

TEST(ArtFiles, TheTruecolourSheetIsAnRgbPng) {
    const QByteArray png = ReadDist("AllesX.ZQB");
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(PngColourType(png), 2);
    EXPECT_EQ(uchar(png[24]), 8); // bits per channel
    EXPECT_EQ(BigEndian32(png, 16), quint32(kSheetWidth));
    EXPECT_EQ(BigEndian32(png, 20), quint32(kSheetHeight));
    // The file holds what the painter paints now (the build did not leave a stale sheet).
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32),
              PaintSheet().convertToFormat(QImage::Format_RGB32));
}

TEST(ArtFiles, TheColourReducedSheetKeepsItsPaletteOrder) {
    const QByteArray png = ReadDist("Alles8X.ZQB");
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(PngColourType(png), 3);
    const int plte = png.indexOf("PLTE");
    ASSERT_GT(plte, 0);
    EXPECT_EQ(BigEndian32(png, plte - 4), 768u); // 256 entries
    const int entry = plte + 4 + 3 * kKeyIndex;
    EXPECT_EQ(qRgb(uchar(png[entry]), uchar(png[entry + 1]), uchar(png[entry + 2])), kKeyRgb);
    EXPECT_EQ(png.indexOf("tRNS"), -1); // transparency is the game's matter, by the key
    const QImage read = QImage::fromData(png);
    ASSERT_EQ(read.format(), QImage::Format_Indexed8);
    const QImage full = QImage::fromData(ReadDist("AllesX.ZQB")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), full.size());
    for (int y = 0; y < read.height(); ++y) {
        const uchar* line = read.constScanLine(y);
        const auto* truecolour = reinterpret_cast<const QRgb*>(full.constScanLine(y));
        for (int x = 0; x < read.width(); ++x)
            ASSERT_EQ(line[x] == kKeyIndex, (truecolour[x] & 0xffffffu) == (kKeyRgb & 0xffffffu))
                << x << "," << y;
    }
}

TEST(ArtFiles, EditorTileSheetIsAJpegOfTenByFourteenCells) {
    const QByteArray jpeg = ReadDist("EditPic.jpg");
    ASSERT_GT(jpeg.size(), 4);
    EXPECT_EQ(uchar(jpeg[0]), 0xff);
    EXPECT_EQ(uchar(jpeg[1]), 0xd8);
    const QImage img = QImage::fromData(jpeg, "JPEG");
    EXPECT_EQ(img.size(), QSize(640, 896));
}

TEST(ArtFiles, ScreenPicturesAre24BitBmps) {
    for (const char* name : {"menu.bmp", "intro.bmp", "briefing.bmp", "comix1.bmp", "comix2.bmp",
                             "comix3.bmp", "success.bmp", "final.bmp", "catched.bmp"}) {
        const QByteArray bmp = ReadDist(name);
        ASSERT_GT(bmp.size(), 54) << name;
        EXPECT_TRUE(bmp.startsWith("BM")) << name;
        EXPECT_EQ(LittleEndian16(bmp, 28), 24) << name;
        EXPECT_EQ(QImage::fromData(bmp, "BMP").size(), QSize(640, 480)) << name;
    }
}

TEST(ArtFiles, EveryPalettePictureIsWritten) {
    for (const PalettePicture& pic : PaintPalettePictures()) {
        const QImage read = QImage::fromData(ReadDist(pic.fileName.toLatin1().constData()), "PNG");
        EXPECT_EQ(read.size(), pic.image.size()) << pic.fileName.toStdString();
    }
}

} // namespace
} // namespace kelmot::art
