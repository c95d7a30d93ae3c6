// The picture files the build wrote into the data folder, checked as the programs will load
// them: uncompressed BMP sheets (24-bit, and 256 colours with the key at index 248), a real
// JPEG for the editor, real 24-bit BMP pictures, the palette pictures at their sizes.
#include "assets/art/editor_pictures.h"
#include "assets/art/sheet.h"
#include "assets/art/style.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kelmot::art {
namespace {

QByteArray ReadDist(const char* name) {
    QFile file(QString::fromUtf8(KELMOT_DIST_DIR) + "/" + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int LittleEndian16(const QByteArray& b, int at) {
    return uchar(b[at]) | (uchar(b[at + 1]) << 8);
}

int LittleEndian32(const QByteArray& b, int at) {
    return LittleEndian16(b, at) | (LittleEndian16(b, at + 2) << 16);
}

// Bits per pixel of an uncompressed BMP file, or -1 for anything else.
int BmpBitsPerPixel(const QByteArray& bmp) {
    if (bmp.size() < 54 || !bmp.startsWith("BM") || LittleEndian32(bmp, 30) != 0)
        return -1;
    return LittleEndian16(bmp, 28);
}

TEST(ArtFiles, TheTruecolourSheetIsA24BitBmp) {
    const QByteArray bmp = ReadDist("AllesX.ZQB");
    ASSERT_FALSE(bmp.isEmpty());
    EXPECT_EQ(BmpBitsPerPixel(bmp), 24);
    EXPECT_EQ(LittleEndian32(bmp, 18), kSheetWidth);
    EXPECT_EQ(std::abs(LittleEndian32(bmp, 22)), kSheetHeight);
    // The file holds what the painter paints now (the build did not leave a stale sheet).
    EXPECT_EQ(QImage::fromData(bmp).convertToFormat(QImage::Format_RGB32),
              PaintSheet().convertToFormat(QImage::Format_RGB32));
}

TEST(ArtFiles, TheColourReducedSheetKeepsItsPaletteOrder) {
    const QByteArray bmp = ReadDist("Alles8X.ZQB");
    ASSERT_FALSE(bmp.isEmpty());
    EXPECT_EQ(BmpBitsPerPixel(bmp), 8);
    // The colour table follows the headers: 256 entries of blue, green, red and a spare byte.
    const int colours = LittleEndian32(bmp, 46);
    EXPECT_TRUE(colours == 0 || colours == 256);
    const int entry = 14 + LittleEndian32(bmp, 14) + 4 * kKeyIndex;
    ASSERT_LT(entry + 2, bmp.size());
    EXPECT_EQ(qRgb(uchar(bmp[entry + 2]), uchar(bmp[entry + 1]), uchar(bmp[entry])), kKeyRgb);
    const QImage read = QImage::fromData(bmp);
    ASSERT_EQ(read.format(), QImage::Format_Indexed8);
    EXPECT_FALSE(read.hasAlphaChannel()); // transparency is the game's matter, by the key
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
