// What the menu and the editor do when Qt finds no display to show them on: a Czech message
// on standard error and exit code 1, instead of Qt's abort with its English text and a core.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kelmot {

// True for the fatal message Qt gives when no platform plugin can show a window: no X11 or
// Wayland display to connect to, or no plugin that could be loaded at all.
bool IsNoDisplayFailure(QtMsgType type, const QString& message);

// The text said on standard error; `program` names what cannot be shown ("Menu", "Editor").
QString NoDisplayMessage(const char* program);

// Installs a Qt message handler (before the QApplication is made) that recognises that
// failure, says NoDisplayMessage(program) and ends the process with exit code 1. Any other
// message goes on to the handler that was there before. The check is on what Qt reports,
// not on DISPLAY, so offscreen test runs and Wayland work as they always did.
void InstallNoDisplayHandler(const char* program);

} // namespace kelmot
