/*
 * Replaces Qt's fatal no-display failure with a short Czech message and a plain exit.
 * InstallNoDisplayHandler stores the program name and puts NoDisplayHandler in front of any
 * earlier handler, which still receives every other message. It has to run before Qt tries to open
 * a display, or the failure never reaches this handler.
 */
#include "desktop/no_display.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <cstdio>
#include <unistd.h>

namespace kelmot {

namespace {

// Set by the installer and read by the handler. A null value means there was no earlier handler,
// so messages are formatted here.
QtMessageHandler previousHandler = nullptr;
const char* programName = "Program";

void NoDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsNoDisplayFailure(type, message)) {
        // Qt's advice to reinstall the program would mislead: ours instead; no abort, no core.
        const QByteArray ours = NoDisplayMessage(programName).toUtf8();
        std::fprintf(stderr, "%s\n", ours.constData());
        // stderr is flushed by hand because _exit skips the normal flushing of stdio streams.
        std::fflush(stderr);
        ::_exit(1);
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

} // namespace

bool IsNoDisplayFailure(QtMsgType type, const QString& message) {
    // Only fatal messages count, and each phrase may appear anywhere in the text.
    if (type != QtFatalMsg)
        return false;
    return message.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("Could not load the Qt platform plugin"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("no Qt platform plugin could be initialized"), Qt::CaseInsensitive);
}

QString NoDisplayMessage(const char* program) {
    return QStringLiteral("CHYBA: ") + QString::fromUtf8(program) +
           QStringLiteral(" nelze zobrazit: není k dispozici žádná obrazovka (X11 ani Wayland).\n"
                          "Spusťte program na ploše, nebo pro zkoušky nastavte QT_QPA_PLATFORM=offscreen.");
}

void InstallNoDisplayHandler(const char* program) {
    programName = program;
    previousHandler = qInstallMessageHandler(NoDisplayHandler);
}

} // namespace kelmot
