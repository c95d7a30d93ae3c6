// kelmot_iconforge <outdir>: paints the application icon into <outdir>/<n>x<n>/apps/kelmotman.png
// for every size of the hicolor icon theme.
#include "assets/art/icon_painter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char** argv) {
    // The only argument is the output root. Any other number of arguments exits with 2, apart from
    // the 1 used for failures.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelmot_iconforge <outdir>\n");
        return 2;
    }
    // The offscreen platform lets QGuiApplication start with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const int size : kelmot::art::kIconSizes) {
        // One directory per size, such as <outdir>/48x48/apps, created along with any missing
        // parents.
        const QDir dir(root + QStringLiteral("/%1x%1/apps").arg(size));
        if (!QDir().mkpath(dir.path())) {
            std::fprintf(stderr, "kelmot_iconforge: cannot create %s\n", qPrintable(dir.path()));
            ok = false;
            // A failed size is reported and skipped, the other sizes are still written, and the
            // exit code becomes 1.
            continue;
        }
        QImageWriter writer(dir.filePath(QStringLiteral("kelmotman.png")), "png");
        if (!writer.write(kelmot::art::PaintHeroIcon(size))) {
            std::fprintf(stderr, "kelmot_iconforge: cannot write %s: %s\n", qPrintable(writer.fileName()),
                         qPrintable(writer.errorString()));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
