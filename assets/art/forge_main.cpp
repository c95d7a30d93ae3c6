// kelmot_artforge <outdir>: paints every picture of the game, the menu and the editor.
#include "assets/art/editor_pictures.h"
#include "assets/art/screen_painter.h"
#include "assets/art/sheet.h"
#include "common/media_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

namespace {

bool Write(const QImage& image, const QDir& dir, const QString& name, const char* format, int quality = -1) {
    QImageWriter writer(dir.filePath(name), format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "kelmot_artforge: cannot write %s: %s\n", qPrintable(dir.filePath(name)),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelmot_artforge <outdir>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "kelmot_artforge: cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace kelmot::art;
    bool ok = true;
    const QImage sheet = PaintSheet();
    // The sheets as uncompressed BMP: the game reads them in a few milliseconds.
    ok &= Write(sheet.convertToFormat(QImage::Format_RGB888), dir, QString::fromLatin1(kelmot::kSheetFile16),
                "bmp");
    ok &= Write(ReduceSheetTo256(sheet), dir, QString::fromLatin1(kelmot::kSheetFile8), "bmp");
    ok &= Write(PaintEditPic().convertToFormat(QImage::Format_RGB888), dir,
                QString::fromLatin1(kelmot::kEditorSheetFile), "jpeg", 90);
    for (const PalettePicture& pic : PaintPalettePictures())
        ok &= Write(pic.image.convertToFormat(QImage::Format_RGB888), dir, pic.fileName, "png");
    // Real 24-bit BMP pictures for the menu, the story and the end of a game.
    for (const char* name : kScreenNames)
        ok &= Write(PaintScreen(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB888), dir,
                    QString::fromLatin1(name), "bmp");
    return ok ? 0 : 1;
}
