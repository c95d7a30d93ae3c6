/*
 * Turns a screen picture's file name into its painted image. The name is lowered and matched
 * against nine fixed names, each of which sends it to one painter in screens, and the painted
 * result is converted to 32-bit RGB.
 */
#include "assets/art/screen_painter.h"

#include "assets/art/screen_pictures.h"
#include "assets/art/style.h"

namespace kelmot::art {

QImage PaintScreen(const QString& fileName) {
    // Lowering the name first makes the match case-blind, so "MENU.BMP" and "menu.bmp" both reach
    // MenuPicture.
    const QString name = fileName.toLower();
    QImage image;
    if (name == QLatin1String("menu.bmp")) {
        image = screens::MenuPicture();
    } else if (name == QLatin1String("intro.bmp")) {
        image = screens::IntroPicture();
    } else if (name == QLatin1String("briefing.bmp")) {
        image = screens::BriefingPicture();
    } else if (name == QLatin1String("comix1.bmp")) {
        image = screens::StoryPicture(1);
    } else if (name == QLatin1String("comix2.bmp")) {
        image = screens::StoryPicture(2);
    } else if (name == QLatin1String("comix3.bmp")) {
        image = screens::StoryPicture(3);
    } else if (name == QLatin1String("success.bmp")) {
        image = screens::SuccessPicture();
    } else if (name == QLatin1String("final.bmp")) {
        image = screens::FinalPicture();
    } else if (name == QLatin1String("catched.bmp")) {
        image = screens::CaughtPicture();
    }
    // An unmatched name leaves the default null image, which is returned without conversion.
    if (!image.isNull()) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

} // namespace kelmot::art
