/*
 * Reads the primary screen's mode, giving zeros when there is no primary screen.
 */
#include "menu/screen_mode.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelmot::menu {

DisplayMode DesktopScreenMode::ReadScreenMode() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // The size is in device pixels: logical size times pixel ratio.
    const QSize size = screen->size() * screen->devicePixelRatio();
    return {size.width(), size.height(), screen->depth()};
}

} // namespace kelmot::menu
